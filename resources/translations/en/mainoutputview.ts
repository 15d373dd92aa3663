<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainOutputView</name>
    <message><source>正相</source><translation>0°</translation></message>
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
    <message><source>压缩比率：</source><translation>LimitRatio：</translation></message>
    <message><source>输出增益：</source><translation>Oot Gain：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>增益(dB)：</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q：</source><translation>Q：</translation></message>
    <message><source>输出增益：</source><translation>Oot Gain：</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>压缩比率：</source><translation>LimitRatio：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>压缩阀值：</source><translation>LimitLevel：</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>延时-左：</source><translation>Delay-L：</translation></message>
    <message><source>延时-右：</source><translation>Delay-R：</translation></message>
    <message><source>声像：</source><translation>PAN：</translation></message>
    <message><source>硬压</source><translation>Hard</translation></message>
    <message><source>中等</source><translation>Med</translation></message>
    <message><source>软压</source><translation>Soft</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>关</source><translation>OFF</translation></message>
    <message><source>正相</source><translation> 0 °</translation></message>
    <message><source>反相</source><translation> 180 °</translation></message>
</context>
</TS>
