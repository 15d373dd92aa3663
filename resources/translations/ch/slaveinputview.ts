<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SlaveInputView</name>
    <message><source>从机监听</source><translation>从机监听</translation></message>
    <message><source>压限器</source><translation>压限器</translation></message>
    <message><source>启动时间：</source><translation>启动时间：</translation></message>
    <message><source>噪声门</source><translation>噪声门</translation></message>
    <message><source>均衡器</source><translation>均衡器</translation></message>
    <message><source>增益：</source><translation>增益：</translation></message>
    <message><source>声像：</source><translation>声像：</translation></message>
    <message><source>复制</source><translation>复制</translation></message>
    <message><source>延时：</source><translation>延时：</translation></message>
    <message><source>开</source><translation>开</translation></message>
    <message><source>扩展</source><translation>扩展</translation></message>
    <message><source>效果1：</source><translation>效果1：</translation></message>
    <message><source>效果2：</source><translation>效果2：</translation></message>
    <message><source>释放时间：</source><translation>释放时间：</translation></message>
    <message><source>音量派送</source><translation>音量派送</translation></message>
</context>
</TS>
