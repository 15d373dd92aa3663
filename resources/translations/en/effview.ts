<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EFF_View</name>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>音量发送</source><translation>SEND</translation></message>
    <message><source>效果参数</source><translation>Fx</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>主通道：</source><translation>MAIN：</translation></message>
    <message><source>辅助1：</source><translation>AUX1：</translation></message>
    <message><source>辅助2：</source><translation>AUX2：</translation></message>
    <message><source>辅助3：</source><translation>AUX3：</translation></message>
    <message><source>辅助4：</source><translation>AUX4：</translation></message>
    <message><source>辅助5：</source><translation>AUX5：</translation></message>
    <message><source>辅助6：</source><translation>AUX6：</translation></message>
    <message><source>辅助7：</source><translation>AUX7：</translation></message>
    <message><source>辅助8：</source><translation>AUX8：</translation></message>
    <message><source>推子前</source><translation>Pre</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>均衡器</source><translation>EQ</translation></message>
    <message><source>音量发送</source><translation>SEND</translation></message>
    <message><source>效果参数</source><translation>Fx</translation></message>
    <message><source>脚踏开关:</source><translation>FootSW:</translation></message>
    <message><source>增益(dB)：</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>Freq(Hz)：</translation></message>
    <message><source>Q：</source><translation>Q：</translation></message>
    <message><source>效果保存</source><translation>FxSave</translation></message>
    <message><source>效果模式</source><translation>FxMode</translation></message>
    <message><source>扩展</source><translation>Expand</translation></message>
    <message><source>编组</source><translation>SUB</translation></message>
    <message><source>主输出：</source><translation>MAIN：</translation></message>
    <message><source>高通：</source><translation>HPF：</translation></message>
    <message><source>低通：</source><translation>LPF：</translation></message>
    <message><source>辅助1：</source><translation>AUX1：</translation></message>
    <message><source>辅助2：</source><translation>AUX2：</translation></message>
    <message><source>辅助3：</source><translation>AUX3：</translation></message>
    <message><source>辅助4：</source><translation>AUX4：</translation></message>
    <message><source>辅助5：</source><translation>AUX5：</translation></message>
    <message><source>辅助6：</source><translation>AUX6：</translation></message>
    <message><source>辅助1/2：</source><translation>AUX1/2：</translation></message>
    <message><source>辅助3/4：</source><translation>AUX3/4：</translation></message>
    <message><source>辅助5/6：</source><translation>AUX5/6：</translation></message>
    <message><source>辅助7/8：</source><translation>AUX7/8：</translation></message>
    <message><source>辅助9/10：</source><translation>AUX9/10：</translation></message>
    <message><source>User-%1</source><translation>User-%1</translation></message>
    <message><source>导出到电脑</source><translation>Save to PC</translation></message>
    <message><source>请先连接到设备!</source><translation>Please connect to the device first!</translation></message>
    <message><source>成功保存到效果模式%1!</source><translation>The data has been successfully save to mode%1!</translation></message>
    <message><source>保存数据</source><translation>Save data</translation></message>
    <message><source>数据保存完成!</source><translation>Data preservation is completed!</translation></message>
    <message><source>数据保存中，出现未知错误!</source><translation>Data saved, unknown error!</translation></message>
</context>
</TS>
