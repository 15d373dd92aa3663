<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>延时-左：</source><translation>延时-左：</translation></message>
    <message><source>延时-右：</source><translation>延时-右：</translation></message>
</context>
</TS>
