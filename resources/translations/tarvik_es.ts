<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tarvik --print-to-file FILE.pdf [--face vegas3|nfaa4|nfaa5] [--color color|gray|bw] [--spots 1..6] [--paper letter|a4|legal|a3|tabloid] [--landscape] | --help | --version</source>
        <translation>Uso: tarvik --print-to-file ARCHIVO.pdf [--face vegas3|nfaa4|nfaa5] [--color color|gray|bw] [--spots 1..6] [--paper letter|a4|legal|a3|tabloid] [--landscape] | --help | --version</translation>
    </message>
    <message>
        <source>Prints a page of practice target faces at true size into a PDF file, as the Print
button does, without a window or a printer. Started with no arguments, Tarvik opens its
window.

  --print-to-file FILE.pdf  the PDF file to write; an existing file is replaced only
                            by a complete new page
  --face NAME               vegas3 (Vegas 3-spot, the default), nfaa4 (NFAA 4-spot)
                            or nfaa5 (NFAA 5-spot)
  --color NAME              color (the default), gray or bw (black and white)
  --spots N                 spots on the page, 1 (the default) to 6
  --paper NAME              letter, a4, legal, a3 or tabloid; the default printer&apos;s
                            paper by default, or the locale&apos;s when there is no printer
                            or the print system does not answer
  --landscape               the paper turned sideways
  --help                    this text
  --version                 the program&apos;s version</source>
        <translation>Imprime una página de dianas de práctica a tamaño real en un archivo PDF, como
hace el botón «Imprimir», sin ventana ni impresora. Si se inicia sin argumentos,
Tarvik abre su ventana.

  --print-to-file ARCHIVO.pdf  el archivo PDF que se escribe; un archivo
                               existente solo se sustituye por una página nueva
                               completa
  --face NOMBRE                vegas3 (Vegas 3-spot, la predeterminada), nfaa4
                               (NFAA 4-spot) o nfaa5 (NFAA 5-spot)
  --color NOMBRE               color (el predeterminado), gray (gris) o bw
                               (blanco y negro)
  --spots N                    dianas en la página, de 1 (el predeterminado) a 6
  --paper NOMBRE               letter, a4, legal, a3 o tabloid; de forma
                               predeterminada, el papel de la impresora
                               predeterminada, o el de la configuración regional
                               si no hay impresora o el sistema de impresión no
                               responde
  --landscape                  el papel en horizontal
  --help                       este texto
  --version                    la versión del programa</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Se ha escrito %1</translation>
    </message>
    <message>
        <source>tarvik: the print system did not answer, so the page is on the locale&apos;s paper, %1</source>
        <translation>tarvik: el sistema de impresión no ha respondido, así que la página usa el papel de la configuración regional, %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--print-to-file FILE.pdf is needed</source>
        <translation>se necesita --print-to-file ARCHIVO.pdf</translation>
    </message>
    <message>
        <source>unknown face &apos;%1&apos; for --face</source>
        <translation>diana «%1» desconocida para --face</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos; for --color</source>
        <translation>color «%1» desconocido para --color</translation>
    </message>
    <message>
        <source>--spots must be 1 to 6, not &apos;%1&apos;</source>
        <translation>--spots debe ser de 1 a 6, no «%1»</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; for --paper</source>
        <translation>papel «%1» desconocido para --paper</translation>
    </message>
</context>
<context>
    <name>CupsQueue</name>
    <message>
        <source>the print spooler gave no reason</source>
        <translation>la cola de impresión no ha dado ningún motivo</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>la impresora está detenida</translation>
    </message>
    <message>
        <source>the printer does not accept jobs</source>
        <translation>la impresora no acepta trabajos</translation>
    </message>
    <message>
        <source>the print spooler did not answer in time</source>
        <translation>el gestor de impresión no respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Tarvik page</source>
        <translation>Página de Tarvik</translation>
    </message>
    <message>
        <source>cannot write %1: it is not a regular file</source>
        <translation>no se puede escribir %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot write %1: the file is write-protected</source>
        <translation>no se puede escribir %1: el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>the built-in PDF printer</source>
        <translation>la impresora PDF integrada</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the print engine could not start the page</source>
        <translation>el motor de impresión no ha podido empezar la página</translation>
    </message>
    <message>
        <source>cannot write all of the page to %1; the disk may be full</source>
        <translation>no se puede escribir toda la página en %1; puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>too many pages in %1 already</source>
        <translation>ya hay demasiadas páginas en %1</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>la impresora predeterminada</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
</context>
<context>
    <name>RichTextReader</name>
    <message>
        <source>it is not a rich-text file</source>
        <translation>no es un archivo RTF</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado</translation>
    </message>
    <message>
        <source>its groups are nested more than %1 deep</source>
        <translation>sus grupos están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>it holds more than %1 characters</source>
        <translation>contiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>its format changes more than %1 times</source>
        <translation>su formato cambia más de %1 veces</translation>
    </message>
    <message>
        <source>it has more than %1 paragraphs</source>
        <translation>tiene más de %1 párrafos</translation>
    </message>
    <message>
        <source>it is too long to show</source>
        <translation>es demasiado largo para mostrarlo</translation>
    </message>
</context>
<context>
    <name>SpoolHandOver</name>
    <message>
        <source>the print spooler did not answer in time</source>
        <translation>el gestor de impresión no respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The Tarvik program is already running.</source>
        <translation>El programa Tarvik ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Print partial target faces on regular paper.</source>
        <translation>Dianas parciales en papel normal.</translation>
    </message>
    <message>
        <source>Good for practice if you don&apos;t need the entire target face.</source>
        <translation>Ideal para practicar si no necesita la diana entera.</translation>
    </message>
    <message>
        <source>Print in color, gray shades, or black&amp;white</source>
        <translation>En color, grises o blanco y negro</translation>
    </message>
    <message>
        <source>Ver 1.1</source>
        <translation>Vers. 1.1</translation>
    </message>
    <message>
        <source>For indoor ranges</source>
        <translation>Para sala</translation>
    </message>
    <message>
        <source>Range board</source>
        <translation>Diana</translation>
    </message>
    <message>
        <source>by tarvik</source>
        <translation>por tarvik</translation>
    </message>
    <message>
        <source>Show this splash screen on program startup</source>
        <translation>Mostrar esta pantalla de bienvenida al iniciar el programa</translation>
    </message>
</context>
<context>
    <name>frmTarvik</name>
    <message>
        <source> Tarvik - Print Preview</source>
        <translation> Tarvik - Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Manual de usuario</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Diana</translation>
    </message>
    <message>
        <source>Vegas 3-spot</source>
        <translation>Vegas 3-spot</translation>
    </message>
    <message>
        <source>NFAA 4-spot</source>
        <translation>NFAA 4-spot</translation>
    </message>
    <message>
        <source>NFAA 5-spot</source>
        <translation>NFAA 5-spot</translation>
    </message>
    <message>
        <source>Print Color</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grises</translation>
    </message>
    <message>
        <source>B&amp;&amp;W</source>
        <translation>B&amp;&amp;N</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>%1 - Spot</source>
        <translation>%1 - Diana</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The page could not be printed on %1: %2</source>
        <translation>No se ha podido imprimir la página en %1: %2</translation>
    </message>
    <message>
        <source>No printer was found, so the page was saved as a PDF file:
%1</source>
        <translation>No se ha encontrado ninguna impresora, así que la página se ha guardado como archivo PDF:
%1</translation>
    </message>
</context>
<context>
    <name>frmUserManual</name>
    <message>
        <source>Tarvik User Manual</source>
        <translation>Manual de usuario de Tarvik</translation>
    </message>
    <message>
        <source>The user manual cannot be shown.</source>
        <translation>No se puede mostrar el manual de usuario.</translation>
    </message>
    <message>
        <source>The rest of the user manual cannot be shown.</source>
        <translation>No se puede mostrar el resto del manual de usuario.</translation>
    </message>
    <message>
        <source>The file %1 in the folder %2 could not be read to its end: %3.</source>
        <translation>No se ha podido leer hasta el final el archivo %1 de la carpeta %2: %3.</translation>
    </message>
    <message>
        <source>The file %1 was not found in the folder %2, where Tarvik was started.</source>
        <translation>No se ha encontrado el archivo %1 en la carpeta %2, donde se inició Tarvik.</translation>
    </message>
    <message>
        <source>The file %1 was not found in the folder %2, where Tarvik was started, nor in %3. Install Tarvik again to bring its manual back.</source>
        <translation>No se ha encontrado el archivo %1 en la carpeta %2, donde se inició Tarvik, ni en %3. Vuelva a instalar Tarvik para recuperar su manual.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The file %1 in the folder %2 could not be read: %3.</source>
        <translation>No se ha podido leer el archivo %1 de la carpeta %2: %3.</translation>
    </message>
    <message>
        <source>The file %1 in the folder %2 is not a rich-text file.</source>
        <translation>El archivo %1 de la carpeta %2 no es un archivo RTF.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tarvik needs a graphical desktop to show its window, and none was found (DISPLAY is not set).</source>
        <translation>Tarvik necesita un escritorio gráfico para mostrar su ventana, y no se ha encontrado ninguno (DISPLAY no está definida).</translation>
    </message>
</context>
</TS>
