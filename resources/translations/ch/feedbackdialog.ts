<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>发送开关</source><translation>派送开关</translation></message>
</context>
</TS>
