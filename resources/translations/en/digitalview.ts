<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DigitalView</name>
    <message><source>声像：</source><translation>PAN：</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>音量发送</source><translation>SEND</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>音量派送</source><translation>SEND</translation></message>
    <message><source>辅助1：</source><translation>AUX1：</translation></message>
    <message><source>辅助2：</source><translation>AUX2：</translation></message>
    <message><source>辅助3：</source><translation>AUX3：</translation></message>
    <message><source>辅助4：</source><translation>AUX4：</translation></message>
    <message><source>辅助5：</source><translation>AUX5：</translation></message>
    <message><source>辅助6：</source><translation>AUX6：</translation></message>
    <message><source>辅助7：</source><translation>AUX7：</translation></message>
    <message><source>辅助8：</source><translation>AUX8：</translation></message>
    <message><source>推子前</source><translation>Pre</translation></message>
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
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>音量发送</source><translation>SEND</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>声像：</source><translation>PAN：</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>增益(dB):</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz):</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q:</source><translation>Q：</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>阀值：</source><translation>LimitLevel：</translation></message>
    <message><source>比率：</source><translation>LimitRatio：</translation></message>
    <message><source>输出增益：</source><translation>Oot Gain：</translation></message>
    <message><source>硬压</source><translation>Hard</translation></message>
    <message><source>中等</source><translation>Med</translation></message>
    <message><source>软压</source><translation>Soft</translation></message>
</context>
</TS>
