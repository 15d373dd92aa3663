<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoadFxMode</name>
    <message><source>预置模式调用</source><translation>预置位模式调用</translation></message>
    <message><source>用户模式调用</source><translation>用户模式调用</translation></message>
    <message><source>从电脑导入</source><translation>从电脑导入</translation></message>
    <message><source>大房间</source><translation>大房间</translation></message>
    <message><source>混响+延时 1</source><translation>混响+延时 1</translation></message>
    <message><source>混响+延时 2</source><translation>混响+延时 2</translation></message>
    <message><source>混响+延时 3</source><translation>混响+延时 3</translation></message>
    <message><source>混响+延时 4</source><translation>混响+延时 4</translation></message>
    <message><source>混响+延时 5</source><translation>混响+延时 5</translation></message>
    <message><source>混响+延时 6</source><translation>混响+延时 6</translation></message>
    <message><source>双延时+混响 2</source><translation>双延时+混响 2</translation></message>
    <message><source>双延时+混响 3</source><translation>双延时+混响 3</translation></message>
    <message><source>专业</source><translation>专业</translation></message>
    <message><source>实力</source><translation>实力</translation></message>
    <message><source>会议</source><translation>会议</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>效果模式</source><translation>效果模式</translation></message>
    <message><source>预置模式调用</source><translation>预置模式调用</translation></message>
    <message><source>用户模式调用</source><translation>用户模式调用</translation></message>
    <message><source>从电脑导入</source><translation>从电脑导入</translation></message>
    <message><source>混响+延时 4</source><translation>混响+延时 4</translation></message>
    <message><source>打开数据</source><translation>打开数据</translation></message>
    <message><source>调用完成!</source><translation>调用完成！</translation></message>
    <message><source>数据调用完成!</source><translation>数据调用完成！</translation></message>
    <message><source>数据错误，请核对数据!</source><translation>数据错误，请核对数据!</translation></message>
    <message><source>请先连接到设备!</source><translation>请先连接到设备!</translation></message>
</context>
</TS>
