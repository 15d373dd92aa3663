<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SlaveEFF_View</name>
    <message><source>从机监听</source><translation>ToSlavePFL</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>音量派送</source><translation>SEND</translation></message>
    <message><source>输出1：</source><translation>OUT1:</translation></message>
    <message><source>输出2：</source><translation>OUT2:</translation></message>
    <message><source>输出3：</source><translation>OUT3:</translation></message>
    <message><source>输出4：</source><translation>OUT4:</translation></message>
    <message><source>输出5：</source><translation>OUT5:</translation></message>
    <message><source>输出6：</source><translation>OUT6:</translation></message>
    <message><source>输出7：</source><translation>OUT7:</translation></message>
    <message><source>输出8：</source><translation>OUT8:</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>输出</source><translation>OUT</translation></message>
    <message><source>音量发送</source><translation>SEND</translation></message>
    <message><source>从机监听</source><translation>ToSlavePFL</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>（从机）效果通道%1</source><translation>(SLAVE)FX%1</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>增益(dB)：</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q：</source><translation>Q：</translation></message>
    <message><source>效果保存</source><translation>FxSave</translation></message>
    <message><source>效果模式</source><translation>FxMode</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>效果模式保存完成!</source><translation>Done!</translation></message>
    <message><source>请先连接到设备!</source><translation>Please connect to the device first!</translation></message>
</context>
</TS>
