<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>（从机）效果通道%1</source><translation>（从机）效果通道%1</translation></message>
    <message><source>效果模式保存完成!</source><translation>效果模式保存完成!</translation></message>
</context>
</TS>
