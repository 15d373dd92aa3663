<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LoadFxMode</name>
    <message><source>预置模式调用</source><translation>PreMode Call</translation></message>
    <message><source>用户模式调用</source><translation>Mode Call</translation></message>
    <message><source>从电脑导入</source><translation>Import from computer</translation></message>
    <message><source>大房间</source><translation>Big Room</translation></message>
    <message><source>混响+延时 1</source><translation>REV+Delay 1</translation></message>
    <message><source>混响+延时 2</source><translation>REV+Delay 2</translation></message>
    <message><source>混响+延时 3</source><translation>REV+Delay 3</translation></message>
    <message><source>混响+延时 4</source><translation>REV+Delay 4</translation></message>
    <message><source>混响+延时 5</source><translation>REV+Delay 5</translation></message>
    <message><source>混响+延时 6</source><translation>REV+Delay 6</translation></message>
    <message><source>双延时+混响 2</source><translation>S Delay+REV 2</translation></message>
    <message><source>双延时+混响 3</source><translation>S Delay+REV 3</translation></message>
    <message><source>专业</source><translation>Professional  </translation></message>
    <message><source>实力</source><translation>Strength  </translation></message>
    <message><source>会议</source><translation>Meeting</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>效果模式</source><translation>FxMode</translation></message>
    <message><source>预置模式调用</source><translation>PRE Mode</translation></message>
    <message><source>用户模式调用</source><translation>USER Mode</translation></message>
    <message><source>从电脑导入</source><translation>Import from computer</translation></message>
    <message><source>混响+延时 4</source><translation>REV+Delay 4</translation></message>
    <message><source>打开数据</source><translation>Open data</translation></message>
    <message><source>调用完成!</source><translation>Done!</translation></message>
    <message><source>数据调用完成!</source><translation>Done!</translation></message>
    <message><source>数据错误，请核对数据!</source><translation>Data error, please check the data!</translation></message>
    <message><source>请先连接到设备!</source><translation>Please connect to the device first!</translation></message>
</context>
</TS>
