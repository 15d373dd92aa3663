<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message><source>反馈抑制</source><translation>Feedback</translation></message>
    <message><source>增益(dB)：</source><translation>Gain(dB)：</translation></message>
    <message><source>频率(Hz)：</source><translation>Freq(Hz)：</translation></message>
    <message><source>开关源</source><translation>SOURCE</translation></message>
    <message><source>啸叫点</source><translation>FEEDBACK</translation></message>
    <message><source>发送开关</source><translation>SEND</translation></message>
    <message><source>通道</source><translation>CH</translation></message>
    <message><source>编组</source><translation>SUB</translation></message>
    <message><source>辅助</source><translation>AUX</translation></message>
    <message><source>主输出</source><translation>Main</translation></message>
</context>
</TS>
