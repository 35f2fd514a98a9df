<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BannerCommand</name>
    <message>
        <source>引数「%1」はUTF-8の文字列ではありません．！</source>
        <translation>The argument “%1” is not UTF-8 text!</translation>
    </message>
    <message>
        <source>文字列は１つだけ指定してください！</source>
        <translation>Please give only one text!</translation>
    </message>
    <message>
        <source>出力ファイルを指定してください．！</source>
        <translation>Please name the output file!</translation>
    </message>
    <message>
        <source>ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．</source>
        <translation>Check that the disk has room and that the file and its folder can be written.</translation>
    </message>
    <message>
        <source>標準出力に書けませんでした．</source>
        <translation>Could not write to standard output.</translation>
    </message>
    <message>
        <source>フォント「%1」が見つからないので「%2」を使います．</source>
        <translation>Font “%1” was not found, so “%2” is used.</translation>
    </message>
</context>
<context>
    <name>BlankBanner</name>
    <message>
        <source>フォント「%1」にはこの文字列の見える字形がないので、バナーは空白だけになりました．ほかのフォントを選んでください．</source>
        <translation>Font “%1” has no visible glyphs for this text, so the banner is only blanks. Please choose another font.</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>%1に制御文字（U+%2）は使えません．！</source>
        <translation>%1 cannot contain a control character (U+%2)!</translation>
    </message>
    <message>
        <source>文字列が長すぎます！</source>
        <translation>The text is too long!</translation>
    </message>
    <message>
        <source>文字列を入力してください！</source>
        <translation>Please type a text!</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>The text</translation>
    </message>
    <message>
        <source>置き換えキャラクタを指定してください．！</source>
        <translation>Please give the replacement character!</translation>
    </message>
    <message>
        <source>置き換えキャラクタは１文字だけ指定してください．！</source>
        <translation>Please give only one replacement character!</translation>
    </message>
    <message>
        <source>置き換えキャラクタ</source>
        <translation>The replacement character</translation>
    </message>
    <message>
        <source>文字の大きさは20から200ポイントまでで指定してください．！</source>
        <translation>Please choose a size from 20 to 200 points!</translation>
    </message>
    <message>
        <source>フォント名</source>
        <translation>The font name</translation>
    </message>
</context>
<context>
    <name>orvendal::BannerViewerWindow</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>テキストエディタで開けなかったので、ここに表示します．（%1）</source>
        <translation>No text editor opened the banner, so here it is. (%1)</translation>
    </message>
    <message>
        <source>ファイル：%1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>orvendal::MainWindow</name>
    <message>
        <source>%1
%2
（%3）
%4</source>
        <translation>%1
%2
(%3)
%4</translation>
    </message>
    <message>
        <source>ここに文字を入力してください</source>
        <translation>Type your text here</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Italic （斜体）</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Bold （太字）</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>表示に使用する文字</source>
        <translation>Characters to draw with</translation>
    </message>
    <message>
        <source>自動選択</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>指定する→</source>
        <translation>Specify →</translation>
    </message>
    <message>
        <source>横書き</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>はじめ～！</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>おわり</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした！</source>
        <translation>The file could not be written!</translation>
    </message>
    <message>
        <source>ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてから、もう一度はじめてください．</source>
        <translation>Check that the disk has room and that the file and its folder can be written, then start again.</translation>
    </message>
    <message>
        <source>エディタを起動できませんでした！</source>
        <translation>The editor could not be started!</translation>
    </message>
    <message>
        <source>ファイルはできています．テキストエディタで開いてください．</source>
        <translation>The file is written. Please open it in a text editor.</translation>
    </message>
</context>
</TS>
