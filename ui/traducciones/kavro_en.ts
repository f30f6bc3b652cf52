<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>kavro::AyudaModelo</name>
    <message>
        <source>%1 %2: los datos de la etapa %2</source>
        <translation>%1 %2: the data of stage %2</translation>
    </message>
    <message>
        <source>%1 %2: el origen de los caminos de esta fila; cada columna es un destino</source>
        <translation>%1 %2: where the roads of this row start; each column is a destination</translation>
    </message>
    <message>
        <source>Columna j = %1. %2: %3</source>
        <translation>Column j = %1. %2: %3</translation>
    </message>
</context>
<context>
    <name>kavro::DescripcionTipo</name>
    <message>
        <source>Problema de Carga</source>
        <translation>Loading problem</translation>
    </message>
    <message>
        <source>Número de Items</source>
        <translation>Number of items</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Abrir un problema de carga</source>
        <translation>Open a loading problem</translation>
    </message>
    <message>
        <source>Problema de Carga (*.kvc)</source>
        <translation>Loading problem (*.kvc)</translation>
    </message>
    <message>
        <source>Problema de Diligencia</source>
        <translation>Stagecoach problem</translation>
    </message>
    <message>
        <source>Número de Ciudades</source>
        <translation>Number of cities</translation>
    </message>
    <message>
        <source>Ciudades</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>Abrir un problema de diligencia</source>
        <translation>Open a stagecoach problem</translation>
    </message>
    <message>
        <source>Problema de Diligencia (*.kvd)</source>
        <translation>Stagecoach problem (*.kvd)</translation>
    </message>
    <message>
        <source>Problema de Plan. Prod.</source>
        <translation>Production planning problem</translation>
    </message>
    <message>
        <source>Número de Períodos</source>
        <translation>Number of periods</translation>
    </message>
    <message>
        <source>Períodos</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Abrir un problema de planificación de producción</source>
        <translation>Open a production planning problem</translation>
    </message>
    <message>
        <source>Problema de Plan. Prod. (*.kvp)</source>
        <translation>Production planning problem (*.kvp)</translation>
    </message>
    <message>
        <source>Problemas de KAVRO (*.kvc *.kvd *.kvp)</source>
        <translation>KAVRO problems (*.kvc *.kvd *.kvp)</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Diligencia</source>
        <translation>Stagecoach</translation>
    </message>
    <message>
        <source>Plan. Prod.</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Estados sin salida</source>
        <translation>Dead-end states</translation>
    </message>
    <message>
        <source>Ciudades sin salida</source>
        <translation>Dead-end cities</translation>
    </message>
</context>
<context>
    <name>kavro::DialogoFuente</name>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Colour...</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>kavro::DialogoImpresora</name>
    <message>
        <source>&amp;Papel, orientación y márgenes...</source>
        <translation>&amp;Paper, orientation and margins...</translation>
    </message>
    <message>
        <source>Configurar impresora</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Archivo PDF</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>&amp;Impresora:</source>
        <translation>&amp;Printer:</translation>
    </message>
</context>
<context>
    <name>kavro::DialogoPractica</name>
    <message>
        <source>Practicar</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source>Todas, desde la última</source>
        <translation>All, from the last</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>Etapas:</source>
        <translation>Stages:</translation>
    </message>
    <message>
        <source>Compacta (f, f*, x*)</source>
        <translation>Compact (f, f*, x*)</translation>
    </message>
    <message>
        <source>Completa (e, f*, c, f por decisión)</source>
        <translation>Full (e, f*, c, f per decision)</translation>
    </message>
    <message>
        <source>Tablas:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <source>Se piden</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>f: el total de cada decisión</source>
        <translation>f: the total of each decision</translation>
    </message>
    <message>
        <source>x*: las decisiones óptimas de cada estado</source>
        <translation>x*: the optimal decisions of each state</translation>
    </message>
    <message>
        <source>e: el estado al que lleva cada decisión</source>
        <translation>e: the state each decision leads to</translation>
    </message>
    <message>
        <source>c: la contribución de cada decisión</source>
        <translation>c: the contribution of each decision</translation>
    </message>
    <message>
        <source>Opción del profesor: en un empate, basta con una decisión óptima en x*</source>
        <translation>Teacher&apos;s option: in a tie, one optimal decision is enough in x*</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>f*: el óptimo de cada estado</source>
        <translation>f*: the optimum of each state</translation>
    </message>
    <message>
        <source>f*ₙ₊₁: el óptimo de la etapa siguiente que copia cada decisión</source>
        <translation>f*ₙ₊₁: the next stage&apos;s optimum each decision copies</translation>
    </message>
</context>
<context>
    <name>kavro::DialogoProblemaAleatorio</name>
    <message>
        <source>&amp;Otra semilla</source>
        <translation>&amp;Another seed</translation>
    </message>
    <message>
        <source>Nuevo problema aleatorio</source>
        <translation>New random problem</translation>
    </message>
    <message>
        <source>Pequeño, para hacerlo a mano</source>
        <translation>Small, to work by hand</translation>
    </message>
    <message>
        <source>Estados con &amp;empate:</source>
        <translation>States with a &amp;tie:</translation>
    </message>
    <message>
        <source>Entradas &amp;infactibles:</source>
        <translation>&amp;Infeasible entries:</translation>
    </message>
    <message>
        <source>&amp;Semilla:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Un problema al azar para esta página. La misma semilla con las mismas opciones da siempre el mismo problema, también con kavro-solve --random.</source>
        <translation>A random problem for this page. The same seed with the same options always gives the same problem, with kavro-solve --random too.</translation>
    </message>
    <message>
        <source>Cualquiera</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Corto</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Largo</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Entre</source>
        <translation>Between</translation>
    </message>
    <message>
        <source>entradas</source>
        <translation>entries</translation>
    </message>
    <message>
        <source>&amp;Longitud:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>Las entradas de decisión de las tablas: un total por estado y decisión</source>
        <translation>The decision entries of the tables: a total per state and decision</translation>
    </message>
    <message>
        <source>&amp;Practicar ahora</source>
        <translation>&amp;Practise now</translation>
    </message>
    <message>
        <source>Crear el problema y empezar a practicarlo sin ver la solución</source>
        <translation>Make the problem and start practising it without seeing the solution</translation>
    </message>
</context>
<context>
    <name>kavro::ModeloTablas</name>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>Respuesta en los términos del problema (%1):</source>
        <translation>The answer in the problem&apos;s terms (%1):</translation>
    </message>
</context>
<context>
    <name>kavro::PanelSolucion</name>
    <message>
        <source>Tablas</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Mostrar la recursión etapa por etapa</source>
        <translation>Show the recursion stage by stage</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>Políticas</source>
        <translation>Policies</translation>
    </message>
    <message>
        <source>Compacta</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Tablas como en el libro: una f por decisión, luego f* y x*</source>
        <translation>Tables as in the textbook: one f per decision, then f* and x*</translation>
    </message>
    <message>
        <source>El informe tal como se guarda: bajo cada decisión, la columna fₙ₊₁ es el óptimo f*ₙ₊₁ de la etapa siguiente; f*ₙ y x*ₙ, los de la etapa</source>
        <translation>The report as it is saved: under each decision, the column fₙ₊₁ is the next stage&apos;s optimum f*ₙ₊₁; f*ₙ and x*ₙ are the stage&apos;s own</translation>
    </message>
    <message>
        <source>Practicar</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source>Rellenar las tablas uno mismo y corregirlas entrada a entrada</source>
        <translation>Fill in the tables yourself and have each entry checked</translation>
    </message>
    <message>
        <source>✓ correcta  ✓* por arrastre  ½ tras una pista  ✗ incorrecta  ⊘ &quot;-&quot; mal puesto  ◆ revelada</source>
        <translation>✓ right  ✓* by follow-through  ½ after a hint  ✗ wrong  ⊘ &quot;-&quot; misplaced  ◆ revealed</translation>
    </message>
    <message>
        <source>Pista</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Primero marca la entrada, luego muestra cómo se calcula, luego su valor</source>
        <translation>First marks the entry, then shows how it is computed, then its value</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Revelar el valor de la entrada (no puntúa)</source>
        <translation>Reveal the entry&apos;s value (scores nothing)</translation>
    </message>
    <message>
        <source>Guardar respuestas...</source>
        <translation>Save answers...</translation>
    </message>
    <message>
        <source>Guardar las respuestas como CSV, para seguir otro día o entregarlas</source>
        <translation>Save the answers as CSV, to go on another day or to hand them in</translation>
    </message>
    <message>
        <source>Abrir respuestas...</source>
        <translation>Open answers...</translation>
    </message>
    <message>
        <source>Seguir una práctica guardada</source>
        <translation>Go on with a saved practice</translation>
    </message>
    <message>
        <source>La solución está oculta mientras practica.
Termine la práctica («Practicar») para verla.</source>
        <translation>The solution is hidden while you practise.
End the practice (“Practise”) to see it.</translation>
    </message>
    <message>
        <source>Etapa %1: %2</source>
        <translation>Stage %1: %2</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>todas las entradas rellenas</source>
        <translation>every entry filled in</translation>
    </message>
    <message>
        <source>%1 de %2 rellenas</source>
        <translation>%1 of %2 filled in</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>El modelo del problema con sus propios datos: etapas, estados, decisiones, contribución, transición, recurrencia y condición de contorno (Ayuda › Modelo del problema, F1)</source>
        <translation>The problem&apos;s model with its own data: stages, states, decisions, contribution, transition, recurrence and boundary condition (Help › Problem model, F1)</translation>
    </message>
    <message>
        <source>Paso anterior (%1)</source>
        <translation>Previous step (%1)</translation>
    </message>
    <message>
        <source>Paso siguiente (%1)</source>
        <translation>Next step (%1)</translation>
    </message>
    <message>
        <source>Todas las etapas de la práctica están a la vista.</source>
        <translation>Every stage of the practice is in view.</translation>
    </message>
</context>
<context>
    <name>kavro::TAboutBox</name>
    <message>
        <source>Acerca de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>&amp;Enviar email...</source>
        <translation>&amp;Send e-mail...</translation>
    </message>
    <message>
        <source>Enviar email</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Autores: %1</source>
        <translation>Authors: %1</translation>
    </message>
    <message>
        <source>Licencia GPL v3</source>
        <translation>GPL v3 licence</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kavro::TMainForm</name>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Nuevo problema</source>
        <translation>New problem</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir un problema de carga</source>
        <translation>Open a loading problem</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar el problema actual</source>
        <translation>Save the current problem</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir la solución</source>
        <translation>Print the solution</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Especificar número de ítems</source>
        <translation>Set the number of items</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Resolver problema</source>
        <translation>Solve problem</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar la solución</source>
        <translation>Copy the solution</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salir de KAVRO</source>
        <translation>Exit KAVRO</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Guardar problema</source>
        <translation>&amp;Save problem</translation>
    </message>
    <message>
        <source>Guardar problema &amp;como...</source>
        <translation>Save problem &amp;as...</translation>
    </message>
    <message>
        <source>Guardar &amp;solución</source>
        <translation>Save so&amp;lution</translation>
    </message>
    <message>
        <source>Guardar solución c&amp;omo...</source>
        <translation>Save solution as...</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Co&amp;piar solución</source>
        <translation>&amp;Copy solution</translation>
    </message>
    <message>
        <source>Con&amp;figurar impresora...</source>
        <translation>Printer set&amp;up...</translation>
    </message>
    <message>
        <source>Sali&amp;r</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Acerca de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Carga máxima</source>
        <translation>Maximum load</translation>
    </message>
    <message>
        <source>Solución problema de Carga (*.sol)</source>
        <translation>Solution (*.sol)</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Página web (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>LaTeX (*.tex)</source>
        <translation>LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Tablas completas (e, f*, c, f)</source>
        <translation>Full tables (e, f*, c, f)</translation>
    </message>
    <message>
        <source>Tablas compactas (f, f*, x*)</source>
        <translation>Compact tables (f, f*, x*)</translation>
    </message>
    <message>
        <source>Tablas:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <source>Nuevo problema a&amp;leatorio...</source>
        <translation>New ran&amp;dom problem...</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&amp;Datos del problema</source>
        <translation>&amp;Problem data</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la tabla de datos</source>
        <translation>Show or hide the data grid</translation>
    </message>
    <message>
        <source>&amp;Modelo del problema</source>
        <translation>Problem &amp;model</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Co&amp;rregir respuestas...</source>
        <translation>C&amp;heck answers...</translation>
    </message>
    <message>
        <source>Respuestas (*.csv)</source>
        <translation>Answers (*.csv)</translation>
    </message>
    <message>
        <source>Modo &amp;presentación</source>
        <translation>&amp;Presentation mode</translation>
    </message>
    <message>
        <source>Solo las tablas, el texto o la red, a toda pantalla y con letra más grande (Esc sale)</source>
        <translation>Only the tables, the text or the network, full screen and in larger type (Esc leaves)</translation>
    </message>
</context>
<context>
    <name>kavro::VistaRed</name>
    <message>
        <source>Guardar dibujo...</source>
        <translation>Save drawing...</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Ajustar a la vista</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>Red demasiado grande (%1 arcos): solo se dibujan las políticas óptimas.</source>
        <translation>Network too large (%1 arcs): only the optimal policies are drawn.</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Estado final %1</source>
        <translation>Final state %1</translation>
    </message>
    <message>
        <source>No hay ninguna red que guardar.</source>
        <translation>There is no network to save.</translation>
    </message>
    <message>
        <source>Red de etapas</source>
        <translation>Stage network</translation>
    </message>
    <message>
        <source>No hay memoria para una imagen tan grande.</source>
        <translation>Not enough memory for an image this large.</translation>
    </message>
    <message>
        <source>No se pudo codificar la imagen PNG.</source>
        <translation>The PNG image could not be encoded.</translation>
    </message>
    <message>
        <source>El nombre debe terminar en .svg o en .png.</source>
        <translation>The name must end in .svg or .png.</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Guardar dibujo</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo en %1:
%2</source>
        <translation>The drawing could not be saved to %1:
%2</translation>
    </message>
    <message>
        <source>, hacia un estado sin salida</source>
        <translation>, into a dead end</translation>
    </message>
    <message>
        <source>: sin salida, ninguna decisión es factible</source>
        <translation>: a dead end, no decision is feasible</translation>
    </message>
    <message>
        <source>Etapa %1: de %2 a %3, x%4 = %5, c%4 = %6</source>
        <translation>Stage %1: from %2 to %3, x%4 = %5, c%4 = %6</translation>
    </message>
    <message>
        <source>Etapa %1, estado e%2 = %3: f*%2(%3) = %4</source>
        <translation>Stage %1, state e%2 = %3: f*%2(%3) = %4</translation>
    </message>
</context>
<context>
    <name>kavro::VistaTablas</name>
    <message>
        <source>Elija una entrada de una tabla para ver cómo se calculó.</source>
        <translation>Choose an entry of a table to see how it was computed.</translation>
    </message>
    <message>
        <source>Política %1: %2</source>
        <translation>Policy %1: %2</translation>
    </message>
    <message>
        <source>Un dato de la práctica: no se pide.</source>
        <translation>Given in this practice: not asked.</translation>
    </message>
    <message>
        <source>Revelada: %1. No puntúa.</source>
        <translation>Revealed: %1. It scores nothing.</translation>
    </message>
    <message>
        <source>Pista: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Incorrecta: falta el valor. «Pista» muestra cómo se calcula.</source>
        <translation>Wrong: the value is missing. “Hint” shows how it is computed.</translation>
    </message>
    <message>
        <source>Escriba el valor de esta entrada y pulse Intro (&quot;-&quot; si no existe; x* como &quot;1 2&quot; si empatan). «Pista» ayuda.</source>
        <translation>Type the value of this entry and press Enter (&quot;-&quot; if it does not exist; x* as &quot;1 2&quot; for a tie). “Hint” helps.</translation>
    </message>
    <message>
        <source>Correcta, tras una pista: vale ½.</source>
        <translation>Right, after a hint: worth ½.</translation>
    </message>
    <message>
        <source>Correcta.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Correcta por arrastre: cuadra con sus propios valores de la etapa siguiente, que no son los de la solución.</source>
        <translation>Right by follow-through: it agrees with your own values of the next stage, which are not the solution&apos;s.</translation>
    </message>
    <message>
        <source>Incorrecta: &quot;-&quot; va solo donde la entrada no existe (una decisión infactible, un estado sin decisión factible). «Pista» muestra por qué.</source>
        <translation>Wrong: &quot;-&quot; goes only where the entry does not exist (an infeasible decision, a state without a feasible decision). “Hint” shows why.</translation>
    </message>
    <message>
        <source>Incorrecta. «Pista» muestra cómo se calcula.</source>
        <translation>Wrong. “Hint” shows how it is computed.</translation>
    </message>
    <message>
        <source>Todas las entradas están rellenas.</source>
        <translation>Every entry is filled in.</translation>
    </message>
    <message>
        <source>Incorrecta: no es un número ni &quot;-&quot;.</source>
        <translation>Wrong: not a number nor &quot;-&quot;.</translation>
    </message>
    <message>
        <source>Incorrecta: es óptima, pero no es la única. En un empate, x* lleva todas las decisiones óptimas (&quot;1 2&quot;). «Pista» muestra los totales.</source>
        <translation>Wrong: it is optimal, but not the only one. In a tie, x* holds every optimal decision (&quot;1 2&quot;). “Hint” shows the totals.</translation>
    </message>
    <message>
        <source>Elija una entrada vacía y escriba su valor; «Pista» ayuda.</source>
        <translation>Choose an empty entry and type its value; “Hint” helps.</translation>
    </message>
</context>
</TS>
