<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Bridge</name>
    <message><source>监听</source><translation>PFL</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>Bridge</source><translation>Bridge</translation></message>
    <message><source>从机发送</source><translation>SEND TO SLAVE</translation></message>
    <message><source>监听</source><translation>PFL</translation></message>
    <message><source>发送到主机</source><translation>Send To Host </translation></message>
    <message><source>从机监听</source><translation>ToSlavePFL</translation></message>
    <message><source>编组</source><translation>SUB</translation></message>
    <message><source>效果</source><translation>Fx</translation></message>
    <message><source>辅助</source><translation>AUX</translation></message>
</context>
</TS>
