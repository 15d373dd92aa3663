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
    <message><source>通道%1</source><translation>CH%1</translation></message>
    <message><source>效果%1</source><translation>Fx%1</translation></message>
    <message><source>输出</source><translation>OUT</translation></message>
    <message><source>已混合到主输出</source><translation>Mixed to the main output</translation></message>
    <message><source>（从机）数字通道</source><translation>(SLAVE)DIG</translation></message>
    <message><source>比率：</source><translation>LimitRatio：</translation></message>
    <message><source>增益(dB):</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz):</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q:</source><translation>Q：</translation></message>
</context>
<context>
    <name>QToolButton</name>
    <message><source>重置</source><translation>RESET</translation></message>
    <message><source>进入</source><translation>ENTER</translation></message>
    <message><source>静音</source><translation>MUTE</translation></message>
    <message><source>监听</source><translation>PFL</translation></message>
</context>
</TS>
