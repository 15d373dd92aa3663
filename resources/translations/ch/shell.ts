<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>1/2联调</source><translation>1/2(联调)</translation></message>
    <message><source>1/17联调</source><translation>1/17（联调）</translation></message>
    <message><source>1/13联调</source><translation>1/13（联调）</translation></message>
    <message><source>1/9联调</source><translation>1/9（联调）</translation></message>
</context>
</TS>
