<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>关</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>推子前</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>推子后</source>
        <translation>Post</translation>
    </message>
</context>
</TS>
