<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SlaveDigitalView</name>
    <message><source>数字通道</source><translation>数字通道</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>高通：</source><translation>高通：</translation></message>
    <message><source>低通：</source><translation>低通：</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>阀值：</source><translation>阀值：</translation></message>
    <message><source>比率：</source><translation>比率：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>（从机）数字通道</source><translation>（从机）数字通道</translation></message>
    <message><source>增益(dB):</source><translation>增益(dB):</translation></message>
    <message><source>频率(Hz):</source><translation>频率(Hz):</translation></message>
</context>
</TS>
