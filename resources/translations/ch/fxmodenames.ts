<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message><source>房间 1</source><translation>房间 1</translation></message>
    <message><source>房间 2</source><translation>房间2</translation></message>
    <message><source>小房间 1</source><translation>小房间 1</translation></message>
    <message><source>小房间 2</source><translation>小房间 2</translation></message>
    <message><source>大房间</source><translation>大房间</translation></message>
    <message><source>厅堂 1</source><translation>厅堂 1</translation></message>
    <message><source>厅堂 2</source><translation>厅堂 2</translation></message>
    <message><source>厅堂 3</source><translation>厅堂 3</translation></message>
    <message><source>混响+延时 1</source><translation>混响+延时 1</translation></message>
    <message><source>混响+延时 2</source><translation>混响+延时 2</translation></message>
    <message><source>混响+延时 3</source><translation>混响+延时 3</translation></message>
    <message><source>混响 + 延时 4</source><translation>混响 + 延时 4</translation></message>
    <message><source>混响+延时 5</source><translation>混响+延时 5</translation></message>
    <message><source>混响+延时 6</source><translation>混响+延时 6</translation></message>
    <message><source>双延时+混响 1</source><translation>双延时+混响 1</translation></message>
    <message><source>双延时+混响 2</source><translation>双延时+混响 2</translation></message>
    <message><source>双延时+混响 3</source><translation>双延时+混响 3</translation></message>
    <message><source>专业</source><translation>专业</translation></message>
    <message><source>实力</source><translation>实力</translation></message>
    <message><source>会议</source><translation>会议</translation></message>
    <message><source>用户 - %1</source><translation>用户 - %1</translation></message>
</context>
</TS>
