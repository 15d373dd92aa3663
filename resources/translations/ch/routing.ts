<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Bridge</name>
    <message><source>监听</source><translation>监听</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>Bridge</source><translation>桥接</translation></message>
    <message><source>从机发送</source><translation>从机派送</translation></message>
    <message><source>监听</source><translation>监听</translation></message>
    <message><source>发送到主机</source><translation>发送到主机</translation></message>
    <message><source>从机监听</source><translation>从机监听</translation></message>
    <message><source>编组</source><translation>编组</translation></message>
    <message><source>效果</source><translation>效果</translation></message>
    <message><source>辅助</source><translation>辅助</translation></message>
</context>
</TS>
