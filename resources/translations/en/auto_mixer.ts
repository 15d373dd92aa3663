<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message><source>自动混音</source><translation>Automix</translation></message>
    <message><source>关闭</source><translation>CLOSE</translation></message>
</context>
</TS>
