<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SlaveInputView</name>
    <message><source>复制</source><translation>COPY</translation></message>
    <message><source>从机监听</source><translation>ToSlavePFL</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>增益：</source><translation>Gain：</translation></message>
    <message><source>声像：</source><translation>PAN：</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>音量派送</source><translation>SEND</translation></message>
    <message><source>效果1：</source><translation>Fx1：</translation></message>
    <message><source>效果2：</source><translation>Fx2：</translation></message>
    <message><source>噪声门</source><translation>GATE</translation></message>
    <message><source>启动时间：</source><translation>AttackTime：</translation></message>
    <message><source>释放时间：</source><translation>ReleaseTime：</translation></message>
    <message><source>阀值：</source><translation>LimitLevel：</translation></message>
    <message><source>保持时间：</source><translation>HoldTime：</translation></message>
    <message><source>压限器</source><translation>COMP</translation></message>
    <message><source>比率：</source><translation>LimitRatio：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>（从机）通道%1</source><translation>(SLAVE)CH%1</translation></message>
    <message><source>复制到通道%1</source><translation>CopyToCH%1</translation></message>
    <message><source>复制完成!    </source><translation>File Copy Complete!</translation></message>
    <message><source>复制完成! </source><translation>COPY DONE!</translation></message>
    <message><source>声像：</source><translation>PAN：</translation></message>
</context>
</TS>
