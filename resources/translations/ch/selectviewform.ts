<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SelectView</name>
    <message><source>进入</source><translation>进入</translation></message>
    <message><source>静音</source><translation>静音</translation></message>
    <message><source>监听</source><translation>监听</translation></message>
    <message><source>数字通道</source><translation>数字通道</translation></message>
    <message><source>效果1</source><translation>效果1</translation></message>
    <message><source>效果2</source><translation>效果2</translation></message>
    <message><source>效果3</source><translation>效果3</translation></message>
    <message><source>效果4</source><translation>效果4</translation></message>
    <message><source>清除</source><translation>清除</translation></message>
    <message><source>主输出</source><translation>主输出</translation></message>
    <message><source>主</source><translation>主</translation></message>
</context>
</TS>
