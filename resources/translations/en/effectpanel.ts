<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EFF_View</name>
    <message><source>开</source><translation>ON</translation></message>
</context>
<context>
    <name>SlaveEFF_View</name>
    <message><source>开</source><translation>ON</translation></message>
</context>
</TS>
