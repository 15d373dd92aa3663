<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainOutputView</name>
    <message><source>正相</source><translation> 0 °</translation></message>
</context>
</TS>
