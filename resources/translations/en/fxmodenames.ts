<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message><source>房间 1</source><translation>Room 1</translation></message>
    <message><source>房间 2</source><translation>Room 2</translation></message>
    <message><source>小房间 1</source><translation>Small Room 1</translation></message>
    <message><source>小房间 2</source><translation>Small Room 2</translation></message>
    <message><source>大房间</source><translation>Big Room</translation></message>
    <message><source>厅堂 1</source><translation>Hall 1</translation></message>
    <message><source>厅堂 2</source><translation>Hall 2</translation></message>
    <message><source>厅堂 3</source><translation>Hall 3</translation></message>
    <message><source>混响+延时 1</source><translation>REV+Delay 1</translation></message>
    <message><source>混响+延时 2</source><translation>REV+Delay 2</translation></message>
    <message><source>混响+延时 3</source><translation>REV+Delay 3</translation></message>
    <message><source>混响 + 延时 4</source><translation>REV+Delay 4</translation></message>
    <message><source>混响+延时 5</source><translation>REV+Delay 5</translation></message>
    <message><source>混响+延时 6</source><translation>REV+Delay 6</translation></message>
    <message><source>双延时+混响 1</source><translation>S Delay+REV 1</translation></message>
    <message><source>双延时+混响 2</source><translation>S Delay+REV 2</translation></message>
    <message><source>双延时+混响 3</source><translation>S Delay+REV 3</translation></message>
    <message><source>专业</source><translation>Professional</translation></message>
    <message><source>实力</source><translation>Strength</translation></message>
    <message><source>会议</source><translation>Meeting</translation></message>
    <message><source>用户 - %1</source><translation>USER - %1</translation></message>
</context>
</TS>
