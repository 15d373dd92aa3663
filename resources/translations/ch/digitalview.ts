<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>Q:</source><translation>Q：</translation></message>
    <message><source>阀值：</source><translation>压缩阀值：</translation></message>
    <message><source>比率：</source><translation>压缩比率：</translation></message>
</context>
</TS>
