<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BannerCommand</name>
    <message>
        <source>文字列は１つだけ指定してください！</source>
        <translation>Please give only one text!</translation>
    </message>
    <message>
        <source>出力ファイルを指定してください．！</source>
        <translation>Please name the output file!</translation>
    </message>
    <message>
        <source>フォント「%1」が見つからないので「%2」を使います．</source>
        <translation>Font “%1” was not found, so “%2” is used.</translation>
    </message>
    <message>
        <source>標準入力を読めませんでした．（%1）</source>
        <translation>Could not read standard input. (%1)</translation>
    </message>
    <message>
        <source>引数「%1」はUTF-8の文字列ではありません．！</source>
        <translation>The argument “%1” is not UTF-8 text!</translation>
    </message>
    <message>
        <source>文字列がUTF-8ではありません．！</source>
        <translation>The text is not UTF-8!</translation>
    </message>
    <message>
        <source>幅は--widthと--terminalのどちらか一方で指定してください．！</source>
        <translation>Please give the width with only one of --width and --terminal!</translation>
    </message>
    <message>
        <source>幅%1桁では狭すぎます！この大きさでは１文字に%2桁要ります．</source>
        <translation>A width of %1 columns is too narrow! At this size one character takes %2 columns.</translation>
    </message>
    <message>
        <source>解像度は%1から%2dpiまでの整数で指定してください．！</source>
        <translation>Please give the resolution as a whole number from %1 to %2 dpi!</translation>
    </message>
    <message>
        <source>標準入力の%1行目：%2</source>
        <translation>Standard input, line %1: %2</translation>
    </message>
    <message>
        <source>TEXT を、ふつうの文字で描いたバナーにします．</source>
        <translation>Writes TEXT as a banner of ordinary characters.</translation>
    </message>
    <message>
        <source>このヘルプを表示します．</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>バージョンを表示します．</source>
        <translation>Displays the version.</translation>
    </message>
    <message>
        <source>フォントファミリーを１行に１つずつ表示し、続けて Windows のフォント名それぞれの代わりになるファミリーを表示します．</source>
        <translation>Lists the font families, one a line, then the family each Windows font name stands for.</translation>
    </message>
    <message>
        <source>太字．</source>
        <translation>Bold.</translation>
    </message>
    <message>
        <source>斜体．</source>
        <translation>Italic.</translation>
    </message>
    <message>
        <source>縦書き：１文字ごとに行のまとまりを１つ作ります．</source>
        <translation>Vertical writing: one block of lines per character.</translation>
    </message>
    <message>
        <source>文字列を、幅 COLUMNS 桁までのバナーの段に折り返します（縦書きでは、１文字が収まるかだけを確かめます）．</source>
        <translation>Wrap the text into rows of banners, each at most COLUMNS display columns wide (vertical writing: only check that a character fits).</translation>
    </message>
    <message>
        <source>１インチあたり DPI ドットで描きます．%1から%2まで（既定は画面によらず%3）．</source>
        <translation>Draw at DPI dots per inch, %1 to %2 (default %3, whatever the screen&apos;s).</translation>
    </message>
    <message>
        <source>標準出力の代わりに、ウィンドウと同じバナーファイル（CR LF、システムの文字コード）を FILE に書きます．</source>
        <translation>Write the window&apos;s banner file (CR LF, system encoding) to FILE instead of standard output.</translation>
    </message>
    <message>
        <source>縦書きでも横書きの字形のままにします（平らな長音記号、横向きのかっこ）．</source>
        <translation>In vertical writing, keep the horizontal forms (a flat long vowel mark, sideways brackets).</translation>
    </message>
    <message>
        <source>
終了ステータス:
  0  バナーを書きました．
  1  標準入力を読めなかったか、出力を書けませんでした．
  2  入力を受け付けませんでした．-o では何も書いていません．標準出力には、
     受け付けなかった行より前の行のバナーが出ています．
</source>
        <translation>
Exit status:
  0  The banner was written.
  1  Standard input could not be read, or the output could not be written.
  2  The input was refused: with -o, nothing was written; on standard output,
     the banners of the lines before the one refused were.
</translation>
    </message>
    <message>
        <source>標準出力に書けませんでした．（%1）</source>
        <translation>Could not write to standard output. (%1)</translation>
    </message>
    <message>
        <source>暗いセルをすべて文字 C で描きます．空白のセルは C と同じ幅になります（--blanks を参照）．</source>
        <translation>Draw every dark cell with the character C; blank cells are as wide as C (see --blanks).</translation>
    </message>
    <message>
        <source>空白の幅はauto、wide、narrowのどれかで指定してください．！</source>
        <translation>Please give the width of blanks as auto, wide or narrow!</translation>
    </message>
    <message>
        <source>幅は%1から%2桁までの整数で指定してください．！</source>
        <translation>Please give the width as a whole number of columns from %1 to %2!</translation>
    </message>
    <message>
        <source>フォントファミリー（既定は%1）．一覧は --list-fonts で．</source>
        <translation>Font family (default %1); see --list-fonts.</translation>
    </message>
    <message>
        <source>文字の大きさ（ポイント）．%1から%2まで（既定は%3）．</source>
        <translation>Size in points, %1 to %2 (default %3).</translation>
    </message>
    <message>
        <source>端末の幅で折り返します（端末がなければ $COLUMNS、それもなければ%1桁）．</source>
        <translation>Wrap to the terminal&apos;s width (else $COLUMNS, else %1).</translation>
    </message>
    <message>
        <source>%1文字まで．TEXT がないか - のときは、標準入力の１行ごとにバナーを１つ作ります．</source>
        <translation>At most %1 characters. Without TEXT, or with -, each line of standard input is one banner.</translation>
    </message>
    <message>
        <source>詳しくは「orvendal-banner --help」を見てください．</source>
        <translation>Try &apos;orvendal-banner --help&apos; for more information.</translation>
    </message>
    <message>
        <source>幅%1桁では狭すぎます！文字列の%2文字目「%3」には%4桁要ります．</source>
        <translation>A width of %1 columns is too narrow! Character %2 of the text, “%3”, takes %4 columns as drawn.</translation>
    </message>
    <message>
        <source>セルの描き方は--charと--brailleのどちらか一方で指定してください．！</source>
        <translation>Please choose how cells are drawn with only one of --char and --braille!</translation>
    </message>
    <message>
        <source>セルをそれぞれ、暗い画素に点のある点字パターン（U+2800～U+28FF、１桁）で描きます．空白のセルは点のない U+2800 です．この描き方と --char は一緒には使えません．</source>
        <translation>Draw each cell as the Braille pattern with a dot on each of its dark pixels (U+2800 to U+28FF, one column); blank cells are the empty pattern U+2800. Not with --char.</translation>
    </message>
    <message>
        <source>--char と --braille のときの空白のセルの幅：auto（既定）は C の読まれる幅に合わせ、全角や絵文字の C と、中国語・日本語・韓国語のロケールで幅があいまいな ■ のような C のとき U+3000 にします（--braille では U+2800）．wide はいつも U+3000、narrow はいつも半角の空白です．</source>
        <translation>Blank cells beside --char and --braille: auto (default) as wide as C reads, U+3000 for a full-width or emoji C, and for an ambiguous one such as ■ in a Chinese, Japanese or Korean locale (U+2800 with --braille); wide (U+3000) or narrow (a space).</translation>
    </message>
</context>
<context>
    <name>BannerFile</name>
    <message>
        <source>ファイルが開いていません</source>
        <translation>the file is not open</translation>
    </message>
</context>
<context>
    <name>BannerFileReadingText</name>
    <message>
        <source>ファイルではなく、パイプかデバイスです</source>
        <translation>it is a pipe or a device, not a file</translation>
    </message>
</context>
<context>
    <name>BlankBanner</name>
    <message>
        <source>フォント「%1」にはこの文字列の見える字形がないので、バナーは空白だけになりました．ほかのフォントを選んでください．</source>
        <translation>Font “%1” has no visible glyphs for this text, so the banner is only blanks. Please choose another font.</translation>
    </message>
    <message>
        <source>置き換えキャラクタが空白なので、バナーは空白だけになりました．見える文字を指定してください．</source>
        <translation>The replacement character is blank, so the banner is only blanks. Give a character that can be seen.</translation>
    </message>
</context>
<context>
    <name>MissingGlyphs</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>どのフォントにもない文字は四角で描きました：%1．</source>
        <translation>No installed font has these characters, so they are drawn as boxes: %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>絵文字は%1を入れると描けます．</source>
        <translation> Emoji are drawn once %1 is installed.</translation>
    </message>
    <message>
        <source>フォントが１つも見つかりません！フォントを入れるか、fontconfigの設定を確かめてください．</source>
        <translation>No font is installed! Install a font, or check the fontconfig configuration.</translation>
    </message>
</context>
<context>
    <name>OpenerFailureText</name>
    <message>
        <source>開くファイルが見つかりませんでした．</source>
        <translation>The file to open was not found.</translation>
    </message>
    <message>
        <source>ファイルを開くアプリケーションが開けませんでした．</source>
        <translation>The application for the file could not open it.</translation>
    </message>
    <message>
        <source>ファイルを開くアプリケーションがありませんでした．</source>
        <translation>No application opened the file.</translation>
    </message>
    <message>
        <source>ファイルを開くプログラム（%1）が見つかりません．</source>
        <translation>The program that opens files (%1) is not installed.</translation>
    </message>
    <message>
        <source>ファイルを開くプログラム（%1）を起動できませんでした．</source>
        <translation>The program that opens files (%1) could not be started.</translation>
    </message>
    <message>
        <source>ファイルを開くプログラム（%1）が異常終了しました．</source>
        <translation>The program that opens files (%1) crashed.</translation>
    </message>
    <message>
        <source>詳細：%1の終了ステータスは%2です．</source>
        <translation>Details: %1 ended with exit status %2.</translation>
    </message>
    <message>
        <source>詳細：%1</source>
        <translation>Details: %1</translation>
    </message>
</context>
<context>
    <name>RunFailures</name>
    <message>
        <source>文字列の%1文字目は幅が広すぎます！１文字に描ける幅は%2文字分までです．</source>
        <translation>Character %1 of the text is too wide! One character may be drawn at most %2 characters wide.</translation>
    </message>
    <message>
        <source>文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．</source>
        <translation>Not enough memory to draw the text! Choose a smaller size or a shorter text.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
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
        <source>フォント名</source>
        <translation>The font name</translation>
    </message>
    <message>
        <source>%1の%2文字目は符号位置が多すぎます！１文字に%3個までです．</source>
        <translation>%1: character %2 has too many code points! One character may have at most %3.</translation>
    </message>
    <message>
        <source>%1の%2文字目に制御文字（U+%3）は使えません．！</source>
        <translation>%1 cannot contain a control character (U+%3, character %2)!</translation>
    </message>
    <message>
        <source>文字の大きさは%1から%2ポイントまでで指定してください．！</source>
        <translation>Please choose a size from %1 to %2 points!</translation>
    </message>
</context>
<context>
    <name>SpecialFileText</name>
    <message>
        <source>このパイプを読んでいるプログラムがありません</source>
        <translation>no program is reading this pipe</translation>
    </message>
    <message>
        <source>パイプを読んでいたプログラムが途中で読むのをやめました</source>
        <translation>the program reading the pipe stopped reading before the end</translation>
    </message>
    <message>
        <source>書き込みを途中でやめました</source>
        <translation>writing was stopped</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <source>画面がありません．DISPLAYかWAYLAND_DISPLAYを確かめてください．</source>
        <translation>There is no display. Check DISPLAY or WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>このヘルプを表示します．</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>バージョンを表示します．</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>
終了ステータス:
  0  ウィンドウを閉じました．
  1  ウィンドウを開く画面がありません．
</source>
        <translation>
Exit status:
  0  The window was closed.
  1  There is no display to open the window on.
</translation>
    </message>
    <message>
        <source>文字列を、ふつうの文字で描いたバナーにして「%1」に書き、エディタで開きます．</source>
        <translation>Draws a text as a banner of ordinary characters, written to %1 and opened in an editor.</translation>
    </message>
    <message>
        <source>画面を開けませんでした．Waylandで開くにはqt6-waylandを入れてください．X11で開くにはDISPLAYを確かめてください．</source>
        <translation>Cannot open the display. To open the window on Wayland, install qt6-wayland; on X11, check DISPLAY.</translation>
    </message>
</context>
<context>
    <name>WriteFailureAdvice</name>
    <message>
        <source>パイプを読むプログラムを先に起動してから、もう一度はじめてください．</source>
        <translation>Start the program that reads the pipe first, then start again.</translation>
    </message>
    <message>
        <source>パイプを読むプログラムを先に起動してください．</source>
        <translation>Start the program that reads the pipe first.</translation>
    </message>
    <message>
        <source>ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてから、もう一度はじめてください．</source>
        <translation>Check that the disk has room and that the file and its folder can be written, then start again.</translation>
    </message>
    <message>
        <source>ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．</source>
        <translation>Check that the disk has room and that the file and its folder can be written.</translation>
    </message>
    <message>
        <source>パイプを読むプログラムが最後まで読むようにしてから、もう一度はじめてください．</source>
        <translation>Let the program that reads the pipe read to the end, then start again.</translation>
    </message>
    <message>
        <source>パイプを読むプログラムが最後まで読むようにしてください．</source>
        <translation>Let the program that reads the pipe read to the end.</translation>
    </message>
</context>
<context>
    <name>orvendal::BannerViewerWindow</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>ファイル：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>%1バナーはここに表示します．</source>
        <translation>%1 The banner is shown here.</translation>
    </message>
    <message>
        <source>バナー</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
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
        <translation>Horizontal</translation>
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
        <source>エディタを起動できませんでした！</source>
        <translation>The editor could not be started!</translation>
    </message>
    <message>
        <source>ファイルはできています．テキストエディタで開いてください．</source>
        <translation>The file is written. Please open it in a text editor.</translation>
    </message>
    <message>
        <source>バナーにする文字列</source>
        <translation>Banner text</translation>
    </message>
    <message>
        <source>文字の大きさ（ポイント）</source>
        <translation>Size in points</translation>
    </message>
    <message>
        <source>置き換えキャラクタ</source>
        <translation>Replacement character</translation>
    </message>
    <message>
        <source>フォルダを作れませんでした！</source>
        <translation>Could not make the folder!</translation>
    </message>
    <message>
        <source>フォルダを作れる場所か、書き込めるかを確かめてから、もう一度はじめてください．</source>
        <translation>Check that the folder can be made there and written to, then start again.</translation>
    </message>
    <message>
        <source>フォント名</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>バナーはファイルではなく、パイプかデバイスに書き出しました．表示するものはありません．</source>
        <translation>The banner was written to a pipe or a device, not to a file: there is nothing to show.</translation>
    </message>
    <message>
        <source>プログラムのフォルダ（%1）には書き込めないので、バナーはドキュメントフォルダに書きました：
%2</source>
        <translation>The program&apos;s folder (%1) cannot be written, so the banner was written to your documents folder:
%2</translation>
    </message>
</context>
<context>
    <name>orvendal::ProgressBox</name>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
</context>
</TS>
