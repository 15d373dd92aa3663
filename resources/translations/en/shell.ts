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
    <message><source>复制完成! </source><translation>COPY DONE!</translation></message>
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
    <message><source>正在连接，请稍等。</source><translation>Connecting, please wait a moment.</translation></message>
    <message><source>从机连接已断开!</source><translation>Slave has been disconnected!</translation></message>
    <message><source>联机失败!</source><translation>Connect Fail!</translation></message>
    <message><source>请检查当前机型!</source><translation>Please check the current device!</translation></message>
    <message><source>通信超时，请检查相应的接口 !</source><translation>Communication timeout, please check the corresponding interface!</translation></message>
    <message><source>USB断开 !</source><translation>Unable to connect to USB!</translation></message>
    <message><source>conn err!</source><translation>conn err!</translation></message>
    <message><source>正在初始化数据，请稍等。</source><translation>THE dialog is being initialized,please wait.</translation></message>
    <message><source>正在初始化DSP，请稍等。</source><translation>The DSP is being initialized,please wait.</translation></message>
    <message><source>数据更新异常!</source><translation>Data Error!</translation></message>
    <message><source>数据更新完成!</source><translation>Data update completed!</translation></message>
    <message><source>正在连接到从机，请稍等。</source><translation>Try to connecting slave, please wait a moment.</translation></message>
    <message><source>未连接从机!</source><translation>No connection to  Slave!</translation></message>
    <message><source>请先断开当前连接!</source><translation> Please disconnect the deviece first!</translation></message>
    <message><source>是否清除现有的联调？</source><translation>Are you sure to clean Linked ?</translation></message>
    <message><source>文件数:</source><translation>MusicFile：</translation></message>
    <message><source>录音时间:</source><translation>Time：</translation></message>
    <message><source>播放时间:</source><translation>Time：</translation></message>
    <message><source>歌曲:</source><translation>Song：</translation></message>
    <message><source>打开数据</source><translation>Open data</translation></message>
    <message><source>保存数据</source><translation>Save data</translation></message>
    <message><source>数据错误，请核对数据!</source><translation>Data error, please check the data!</translation></message>
    <message><source>数据保存完成!</source><translation>Data preservation is completed!</translation></message>
    <message><source>数据保存中，出现未知错误!</source><translation>Data saved, unknown error!</translation></message>
</context>
</TS>
