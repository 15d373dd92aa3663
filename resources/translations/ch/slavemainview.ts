<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Slavemainview</name>
    <message><source>重置</source><translation>重置</translation></message>
    <message><source>进入</source><translation>进入</translation></message>
    <message><source>静音</source><translation>静音</translation></message>
    <message><source>监听</source><translation>监听</translation></message>
    <message><source>数字</source><translation>数字</translation></message>
    <message><source>效果1</source><translation>效果1</translation></message>
    <message><source>效果2</source><translation>效果2</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>通道%1</source><translation>通道%1</translation></message>
    <message><source>效果%1</source><translation>效果%1</translation></message>
    <message><source>输出</source><translation>输出</translation></message>
    <message><source>已混合到主输出</source><translation>已混合到主输出</translation></message>
</context>
<context>
    <name>QToolButton</name>
    <message><source>重置</source><translation>重置</translation></message>
    <message><source>进入</source><translation>进入</translation></message>
    <message><source>静音</source><translation>静音</translation></message>
    <message><source>监听</source><translation>监听</translation></message>
</context>
</TS>
