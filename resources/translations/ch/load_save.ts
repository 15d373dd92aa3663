<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>调用</source><translation>调用</translation></message>
    <message><source>保存</source><translation>保存</translation></message>
    <message><source>从电脑导入</source><translation>从电脑导入</translation></message>
    <message><source>导出到电脑</source><translation>导出到电脑</translation></message>
    <message><source>模式 %1</source><translation>模式 %1</translation></message>
</context>
</TS>
