<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainOutputView</name>
    <message><source>正相</source><translation>正相</translation></message>
    <message><source>声像：</source><translation>声像：</translation></message>
    <message><source>扩展</source><translation>扩展</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>高通：</source><translation>高通：</translation></message>
    <message><source>低通：</source><translation>低通：</translation></message>
    <message><source>增益(dB)：</source><translation>增益(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>频率(Hz)：</translation></message>
    <message><source>硬压</source><translation>硬压</translation></message>
    <message><source>中等</source><translation>中等</translation></message>
    <message><source>软压</source><translation>软压</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>压缩阀值：</source><translation>压缩阀值：</translation></message>
    <message><source>压缩比率：</source><translation>压缩比率：</translation></message>
    <message><source>输出增益：</source><translation>输出增益：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>扩展</source><translation>扩展</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>增益(dB)：</source><translation>增益(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>频率(Hz)：</translation></message>
    <message><source>Q：</source><translation>Q：</translation></message>
    <message><source>输出增益：</source><translation>输出增益：</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>压缩比率：</source><translation>压缩比率：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>压缩阀值：</source><translation>压缩阀值：</translation></message>
    <message><source>高通：</source><translation>高通：</translation></message>
    <message><source>低通：</source><translation>低通：</translation></message>
    <message><source>延时-左：</source><translation>延时-左：</translation></message>
    <message><source>延时-右：</source><translation>延时-右：</translation></message>
    <message><source>声像：</source><translation>声像：</translation></message>
    <message><source>硬压</source><translation>硬压</translation></message>
    <message><source>中等</source><translation>中等</translation></message>
    <message><source>软压</source><translation>软压</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>关</source><translation>关</translation></message>
    <message><source>正相</source><translation> 0 °</translation></message>
    <message><source>反相</source><translation> 180 °</translation></message>
</context>
</TS>
