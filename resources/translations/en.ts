<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NetWorkDialog</name>
    <message>
        <source>网络设置</source>
        <translation>Network...</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>目标IP地址：</source>
        <translation>IP address：</translation>
    </message>
    <message>
        <source>目标端口号：</source>
        <translation>Port number：</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versions：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date：</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message><source>开</source><translation>ON</translation></message>
    <message><source>关</source><translation>OFF</translation></message>
    <message><source>推子前</source><translation>Pre</translation></message>
    <message><source>推子后</source><translation>Post</translation></message>
    <message><source>连接</source><translation>connect</translation></message>
    <message><source>断开</source><translation>Disconnect</translation></message>
    <message><source>用户模式调用</source><translation>USER Mode</translation></message>
    <message><source>用户模式保存</source><translation>Mode Save</translation></message>
    <message><source>联调模式</source><translation>Link Mode</translation></message>
    <message><source>1/2联调</source><translation>1/2(LINK)</translation></message>
    <message><source>1/17联调</source><translation>1/17(LINK)</translation></message>
    <message><source>1/13联调</source><translation>1/13(LINK)</translation></message>
    <message><source>1/9联调</source><translation>1/9(LINK)</translation></message>
    <message><source>反馈抑制</source><translation>Feedback</translation></message>
    <message><source>DCA编组</source><translation>Assignment DCA</translation></message>
    <message><source>自动混音</source><translation>Automix</translation></message>
    <message><source>系统设定</source><translation>System Settings</translation></message>
    <message><source>网络设置</source><translation>Network</translation></message>
    <message><source>语言</source><translation>Language</translation></message>
    <message><source>中文</source><translation>Chinese</translation></message>
    <message><source>英文</source><translation>English</translation></message>
    <message><source>关于</source><translation>About</translation></message>
    <message><source>机型选择</source><translation>Model Selection</translation></message>
    <message><source>是否要退出程序？</source><translation>Do you want to quit the program?</translation></message>
</context>
</TS>
