<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message><source>调用</source><translation>Load</translation></message>
    <message><source>保存</source><translation>Save</translation></message>
    <message><source>从电脑导入</source><translation>Import from computer</translation></message>
    <message><source>导出到电脑</source><translation>Save to PC</translation></message>
    <message><source>模式 %1</source><translation>Mode %1</translation></message>
    <message><source>保存模式完成！</source><translation>Save Mode complete！</translation></message>
    <message><source>请先连接到设备!</source><translation>Please connect to the device first!</translation></message>
</context>
</TS>
