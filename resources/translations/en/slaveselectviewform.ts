<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Slaveselectview</name>
    <message><source>进入</source><translation>ENTER</translation></message>
    <message><source>静音</source><translation>MUTE</translation></message>
    <message><source>监听</source><translation>PFL</translation></message>
    <message><source>数字通道</source><translation>DIGITAL</translation></message>
    <message><source>输出1</source><translation>OUT1</translation></message>
    <message><source>效果1</source><translation>Fx1</translation></message>
    <message><source>效果2</source><translation>Fx2</translation></message>
</context>
</TS>
