<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>自动混音</source><translation>自动混音</translation></message>
    <message><source>关闭</source><translation>关闭</translation></message>
    <message><source>开启</source><translation>开启</translation></message>
</context>
</TS>
