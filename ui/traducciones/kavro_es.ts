<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<!-- The window's Spanish for the first lines of errors that the program
     writes in English (kavro-solve keeps those, for the scripts that read
     them). Kept by hand: lupdate does not touch this file. -->
<context>
    <name>kavro::mensajes</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación no válida</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el fichero &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el fichero &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
</context>
</TS>
