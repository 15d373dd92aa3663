<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SlaveOutputView</name>
    <message><source>输出</source><translation>输出</translation></message>
    <message><source>复制</source><translation>复制</translation></message>
    <message><source>扩展</source><translation>扩展</translation></message>
    <message><source>从机监听</source><translation>从机监听</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>高通：</source><translation>高通：</translation></message>
    <message><source>低通：</source><translation>低通：</translation></message>
    <message><source>增益(dB)：</source><translation>增益(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>频率(Hz)：</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>阀值：</source><translation>阀值：</translation></message>
    <message><source>比率：</source><translation>比率：</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>（从机）输出%1</source><translation>（从机）输出%1</translation></message>
    <message><source>延时：</source><translation>延时：</translation></message>
    <message><source>复制到</source><translation>复制到</translation></message>
    <message><source>输出</source><translation>输出</translation></message>
    <message><source>反相</source><translation> 180 °</translation></message>
    <message><source>正相</source><translation> 0 °</translation></message>
    <message><source>Bridge</source><translation>桥接</translation></message>
    <message><source>复制完成!    </source><translation>复制完成！</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>关</source><translation>关</translation></message>
    <message><source>扩展</source><translation>扩展</translation></message>
    <message><source>复制</source><translation>复制</translation></message>
    <message><source>从机监听</source><translation>从机监听</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>增益(dB)：</source><translation>增益(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>频率(Hz)：</translation></message>
    <message><source>Q：</source><translation>Q：</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>压缩比率：</source><translation>压缩比率：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>压缩阀值：</source><translation>压缩阀值：</translation></message>
    <message><source>高通：</source><translation>高通：</translation></message>
    <message><source>低通：</source><translation>低通：</translation></message>
</context>
</TS>
