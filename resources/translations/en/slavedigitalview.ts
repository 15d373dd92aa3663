<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SlaveDigitalView</name>
    <message><source>数字通道</source><translation>DIGITAL</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>阀值：</source><translation>LimitLevel：</translation></message>
    <message><source>比率：</source><translation>LimitRatio：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>（从机）数字通道</source><translation>(SLAVE)DIG</translation></message>
    <message><source>比率：</source><translation>LimitRatio：</translation></message>
    <message><source>增益(dB):</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz):</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q:</source><translation>Q：</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>阀值：</source><translation>LimitLevel：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>关</source><translation>OFF</translation></message>
</context>
</TS>
