<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainOutputView</name>
    <message><source>正相</source><translation> 0 °</translation></message>
    <message><source>声像：</source><translation>PAN：</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>增益(dB)：</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>Freq(Hz)：</translation></message>
    <message><source>硬压</source><translation>Hard</translation></message>
    <message><source>中等</source><translation>Med</translation></message>
    <message><source>软压</source><translation>Soft</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>压缩阀值：</source><translation>LimitLevel：</translation></message>
</context>
</TS>
