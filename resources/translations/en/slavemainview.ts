<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Slavemainview</name>
    <message><source>重置</source><translation>RESET</translation></message>
    <message><source>进入</source><translation>ENTER</translation></message>
    <message><source>静音</source><translation>MUTE</translation></message>
    <message><source>监听</source><translation>PFL</translation></message>
    <message><source>数字</source><translation>Digital</translation></message>
    <message><source>效果1</source><translation>Fx1</translation></message>
    <message><source>效果2</source><translation>Fx2</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>通道%1</source><translation>CH%1</translation></message>
    <message><source>效果%1</source><translation>Fx%1</translation></message>
    <message><source>输出</source><translation>OUT</translation></message>
    <message><source>已混合到主输出</source><translation>Mixed to the main output</translation></message>
</context>
<context>
    <name>QToolButton</name>
    <message><source>重置</source><translation>RESET</translation></message>
    <message><source>进入</source><translation>ENTER</translation></message>
    <message><source>静音</source><translation>MUTE</translation></message>
    <message><source>监听</source><translation>PFL</translation></message>
</context>
</TS>
