<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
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
    <name>kavro::DialogoModelo</name>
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
    <message>
        <source>Objetivo</source>
        <translation>Objective</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Etapas</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Decisión</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Recurrencia</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Transición</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Condición de contorno</source>
        <translation>Boundary condition</translation>
    </message>
    <message>
        <source>Las tablas de etapas</source>
        <translation>The stage tables</translation>
    </message>
    <message>
        <source>Modelo del problema</source>
        <translation>Problem model</translation>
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
        <source>Se trazan las políticas óptimas desde el estado inicial.</source>
        <translation>The optimal policies are traced from the initial state.</translation>
    </message>
    <message>
        <source>Etapa %1: f*%2(e) para cada estado e, a partir de la condición de contorno f*%3</source>
        <translation>Stage %1: f*%2(e) for every state e, from the boundary condition f*%3</translation>
    </message>
    <message>
        <source>Etapa %1: f*%2(e) para cada estado e, a partir de f*%3</source>
        <translation>Stage %1: f*%2(e) for every state e, from f*%3</translation>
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
        <source>Etapa %1: de %2 a %3, x%1 = %4, contribución %5</source>
        <translation>Stage %1: from %2 to %3, x%1 = %4, contribution %5</translation>
    </message>
    <message>
        <source>Estado final %1</source>
        <translation>Final state %1</translation>
    </message>
    <message>
        <source>Etapa %1, estado %2: f*%1(%2) = %3</source>
        <translation>Stage %1, state %2: f*%1(%2) = %3</translation>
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
<context>
    <name>kavro::mensajes</name>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>No hay datos que resolver</source>
        <translation>There is no data to solve</translation>
    </message>
    <message>
        <source>La carga máxima no puede ser negativa</source>
        <translation>The maximum load cannot be negative</translation>
    </message>
    <message>
        <source>El peso del item %1 no puede ser negativo</source>
        <translation>The weight of item %1 cannot be negative</translation>
    </message>
    <message>
        <source>MaxN del item %1 no puede ser negativo</source>
        <translation>MaxN of item %1 cannot be negative</translation>
    </message>
    <message>
        <source>Pn del período %1 no puede ser negativo</source>
        <translation>Pn of period %1 cannot be negative</translation>
    </message>
    <message>
        <source>Wn del período %1 no puede ser negativo</source>
        <translation>Wn of period %1 cannot be negative</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>El problema es demasiado grande: %1 celdas (máximo 1000000)</source>
        <translation>The problem is too large: %1 cells (at most 1000000)</translation>
    </message>
    <message>
        <source>Fila %1, columna %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Carga máxima</source>
        <translation>Maximum load</translation>
    </message>
    <message>
        <source>El grafo no está completo desde la ciudad 1 a la ciudad %1 o alguna ciudad pertenece a más de una etapa.</source>
        <translation>The graph does not lead from city 1 to city %1, or some city belongs to more than one stage.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>Número de filas fuera de rango: %1</source>
        <translation>Number of rows out of range: %1</translation>
    </message>
    <message>
        <source>Tipo de fichero desconocido: %1</source>
        <translation>Unknown file type: %1</translation>
    </message>
    <message>
        <source>La etapa %1 tiene %2 filas y una hoja de cálculo admite %3</source>
        <translation>Stage %1 has %2 rows and a spreadsheet takes %3</translation>
    </message>
    <message>
        <source>La etapa %1 necesita %2 columnas y una hoja de cálculo admite %3</source>
        <translation>Stage %1 needs %2 columns and a spreadsheet takes %3</translation>
    </message>
    <message>
        <source>No se puede cargar la biblioteca de hojas de cálculo %1: %2</source>
        <translation>Cannot load the spreadsheet library %1: %2</translation>
    </message>
    <message>
        <source>La biblioteca de hojas de cálculo no escribió a través del programa: el libro no se guarda porque no se pudo comprobar</source>
        <translation>The spreadsheet library did not write through the program: the workbook is not saved because it could not be checked</translation>
    </message>
    <message>
        <source>No se puede imprimir en la impresora elegida</source>
        <translation>Cannot print on the chosen printer</translation>
    </message>
    <message>
        <source>El número debe estar entre 1 y 100</source>
        <translation>The number must be between 1 and 100</translation>
    </message>
    <message>
        <source>No se encontró un problema con esas condiciones en %1 intentos</source>
        <translation>No problem meeting those conditions was found in %1 tries</translation>
    </message>
    <message>
        <source>¿Guardar los cambios del problema de Carga?</source>
        <translation>Save the changes to the loading problem?</translation>
    </message>
    <message>
        <source>¿Guardar los cambios del problema de Diligencia?</source>
        <translation>Save the changes to the stagecoach problem?</translation>
    </message>
    <message>
        <source>¿Guardar los cambios del problema de Plan. Prod.?</source>
        <translation>Save the changes to the production planning problem?</translation>
    </message>
    <message>
        <source>Los datos han cambiado desde la última resolución</source>
        <translation>The data have changed since the last solve</translation>
    </message>
    <message>
        <source>El item %1 pesa 0: cada item debe pesar al menos 1.</source>
        <translation>Item %1 weighs 0: every item must weigh at least 1.</translation>
    </message>
    <message>
        <source>Falta la carga máxima</source>
        <translation>The maximum load is missing</translation>
    </message>
    <message>
        <source>La carga máxima no es un número entero</source>
        <translation>The maximum load is not a whole number</translation>
    </message>
    <message>
        <source>Falta el dato de la fila %1, columna %2</source>
        <translation>The value in row %1, column %2 is missing</translation>
    </message>
    <message>
        <source>El dato de la fila %1, columna %2 no es un número entero</source>
        <translation>The value in row %1, column %2 is not a whole number</translation>
    </message>
    <message>
        <source>La ciudad %1 pertenecería a la etapa %2 y a la etapa %3.</source>
        <translation>City %1 would belong to stage %2 and to stage %3.</translation>
    </message>
    <message>
        <source>Tras la etapa %1 (ciudad %2) no se puede llegar a la ciudad %3.</source>
        <translation>After stage %1 (city %2) city %3 cannot be reached.</translation>
    </message>
    <message>
        <source>Tras la etapa %1 (ciudades %2) no se puede llegar a la ciudad %3.</source>
        <translation>After stage %1 (cities %2) city %3 cannot be reached.</translation>
    </message>
    <message>
        <source>La ciudad %1 está en la etapa %2 con otra ciudad (%3) y la ruta no sigue.</source>
        <translation>City %1 is in stage %2 with another city (%3) and the route goes no further.</translation>
    </message>
    <message>
        <source>La ciudad %1 está en la etapa %2 con otras ciudades (%3) y la ruta no sigue.</source>
        <translation>City %1 is in stage %2 with other cities (%3) and the route goes no further.</translation>
    </message>
    <message>
        <source>En el período 1 no se puede cubrir la demanda: es %1 y solo se pueden producir %2.</source>
        <translation>In period 1 the demand cannot be met: it is %1 and at most %2 can be produced.</translation>
    </message>
    <message>
        <source>En el período %1 no se puede cubrir la demanda: los períodos 1 a %1 piden %2 y solo se pueden producir %3.</source>
        <translation>In period %1 the demand cannot be met: periods 1 to %1 ask for %2 and at most %3 can be produced.</translation>
    </message>
    <message>
        <source>En el período %1 no se puede cubrir la demanda: habría que traer %2 del período %3, y su almacén (Wn) solo guarda %4.</source>
        <translation>In period %1 the demand cannot be met: %2 would have to come from period %3, whose storage (Wn) holds only %4.</translation>
    </message>
    <message>
        <source>En el período %1 sobra inventario: aun sin producir terminaría con %2 y el almacén (Wn) solo guarda %3.</source>
        <translation>In period %1 there is too much stock: even producing nothing it would end with %2, and the storage (Wn) holds only %3.</translation>
    </message>
    <message>
        <source>En el período %1, el último, sobra inventario: aun sin producir terminaría con %2, y el plan debe terminar sin inventario.</source>
        <translation>In period %1, the last, there is too much stock: even producing nothing it would end with %2, and the plan must end with no stock.</translation>
    </message>
    <message>
        <source>En la etapa %1 el único estado al que se llega, %2, no tiene ninguna decisión factible.</source>
        <translation>At stage %1 the only state reached, %2, has no feasible decision.</translation>
    </message>
    <message>
        <source>En la etapa %1 ninguno de los estados a los que se llega (%2) tiene una decisión factible.</source>
        <translation>At stage %1 none of the states reached (%2) has a feasible decision.</translation>
    </message>
    <message>
        <source>Todos los planes completos suman %1 o más, y ningún total así se toma como óptimo.</source>
        <translation>Every complete plan adds up to %1 or more, and no such total is taken as an optimum.</translation>
    </message>
    <message>
        <source>Todos los planes completos suman %1 o menos, y ningún total así se toma como óptimo.</source>
        <translation>Every complete plan adds up to %1 or less, and no such total is taken as an optimum.</translation>
    </message>
    <message>
        <source>Todas las rutas completas suman %1 o más, y ningún total así se toma como óptimo.</source>
        <translation>Every complete route adds up to %1 or more, and no such total is taken as an optimum.</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + %6 = %7,  c%1 = %8,  e%4 = %9</source>
        <translation>f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + %6 = %7,  c%1 = %8,  e%4 = %9</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) = d(%2, %3) + f*%4(%3) = %5 + %6 = %7</source>
        <translation>f%1(%2, x%1 = %3) = d(%2, %3) + f*%4(%3) = %5 + %6 = %7</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) = c%1 + f*%4(I&apos;) = %5 + %6 = %7,  c%1 = M + V·x + A·I&apos; = %8,  I&apos; = I + x − D = %9</source>
        <translation>f%1(%2, x%1 = %3) = c%1 + f*%4(I&apos;) = %5 + %6 = %7,  c%1 = M + V·x + A·I&apos; = %8,  I&apos; = I + x − D = %9</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) = c%1 + f*%4(I&apos;) = %5 + %6 = %7,  c%1 = V·x + A·I&apos; = %8,  I&apos; = I + x − D = %9</source>
        <translation>f%1(%2, x%1 = %3) = c%1 + f*%4(I&apos;) = %5 + %6 = %7,  c%1 = V·x + A·I&apos; = %8,  I&apos; = I + x − D = %9</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no es factible: el peso %4 supera la capacidad libre, %2</source>
        <translation>f%1(%2, x%1 = %3) is not feasible: the weight %4 exceeds the free capacity, %2</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no es factible: no hay arco de la ciudad %2 a la ciudad %3</source>
        <translation>f%1(%2, x%1 = %3) is not feasible: there is no arc from city %2 to city %3</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no es factible: I&apos; = I + x − D = %4 &lt; 0, la demanda no se cubre</source>
        <translation>f%1(%2, x%1 = %3) is not feasible: I&apos; = I + x − D = %4 &lt; 0, the demand is not met</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no es factible: I&apos; = I + x − D = %4 &gt; %5, más de lo que guarda el almacén (W%1)</source>
        <translation>f%1(%2, x%1 = %3) is not feasible: I&apos; = I + x − D = %4 &gt; %5, more than the warehouse holds (W%1)</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no es factible: I&apos; = I + x − D = %4 &gt; 0, y el plan debe terminar sin inventario</source>
        <translation>f%1(%2, x%1 = %3) is not feasible: I&apos; = I + x − D = %4 &gt; 0, and the plan must end with no inventory</translation>
    </message>
    <message>
        <source>f%1(%2, x%1 = %3) no sigue: el estado %4 de la etapa %5 no tiene ninguna decisión factible</source>
        <translation>f%1(%2, x%1 = %3) goes no further: state %4 of stage %5 has no feasible decision</translation>
    </message>
    <message>
        <source>f*%1(%2) = max(%3) = %4, x*%1 = %5</source>
        <translation>f*%1(%2) = max(%3) = %4, x*%1 = %5</translation>
    </message>
    <message>
        <source>f*%1(%2) = min(%3) = %4, x*%1 = %5</source>
        <translation>f*%1(%2) = min(%3) = %4, x*%1 = %5</translation>
    </message>
    <message>
        <source>f*%1(%2): el estado no tiene ninguna decisión factible</source>
        <translation>f*%1(%2): the state has no feasible decision</translation>
    </message>
    <message>
        <source>f*%1(%2): ningún total (%3) supera %4, el valor de partida de la búsqueda del máximo</source>
        <translation>f*%1(%2): no total (%3) exceeds %4, the starting value of the search for the maximum</translation>
    </message>
    <message>
        <source>f*%1(%2): ningún total (%3) queda por debajo de %4, el valor de partida de la búsqueda del mínimo</source>
        <translation>f*%1(%2): no total (%3) falls below %4, the starting value of the search for the minimum</translation>
    </message>
    <message>
        <source>No es un fichero normal: %1</source>
        <translation>Not a regular file: %1</translation>
    </message>
    <message>
        <source>El fichero es demasiado grande: %1 (%2 bytes; máximo 4 MiB)</source>
        <translation>The file is too large: %1 (%2 bytes; at most 4 MiB)</translation>
    </message>
    <message>
        <source>Fila %1, columna %2: el texto tiene %3 caracteres (máximo %4)</source>
        <translation>Row %1, column %2: the text has %3 characters (at most %4)</translation>
    </message>
    <message>
        <source>Carga máxima: el texto tiene %1 caracteres (máximo %2)</source>
        <translation>Maximum load: the text has %1 characters (at most %2)</translation>
    </message>
    <message>
        <source>El fichero %1 ha cambiado desde que se abrió o se guardó. ¿Reemplazarlo?</source>
        <translation>The file %1 has changed since it was opened or saved. Replace it?</translation>
    </message>
    <message>
        <source>Línea 1: falta la cabecera del fichero de respuestas</source>
        <translation>Line 1: the answers file has no header</translation>
    </message>
    <message>
        <source>Línea 1: la cabecera debe tener las columnas etapa, estado y decision</source>
        <translation>Line 1: the header must have the columns etapa, estado and decision</translation>
    </message>
    <message>
        <source>Línea 1, columna %1: columna desconocida &apos;%2&apos;</source>
        <translation>Line 1, column %1: unknown column &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Línea 1, columna %1: la columna &apos;%2&apos; está repetida</source>
        <translation>Line 1, column %1: the column &apos;%2&apos; is repeated</translation>
    </message>
    <message>
        <source>Línea %1: tiene %2 campos y la cabecera %3</source>
        <translation>Line %1: it has %2 fields and the header %3</translation>
    </message>
    <message>
        <source>Línea %1, columna %2: la etapa %3, estado %4, decisión %5 no está en las tablas del problema</source>
        <translation>Line %1, column %2: stage %3, state %4, decision %5 is not in the problem&apos;s tables</translation>
    </message>
    <message>
        <source>Línea %1: repite la entrada de la línea %2</source>
        <translation>Line %1: it repeats the entry of line %2</translation>
    </message>
    <message>
        <source>¿Guardar las respuestas de la práctica?</source>
        <translation>Save the practice&apos;s answers?</translation>
    </message>
    <message>
        <source>Línea %1: una comilla sin cerrar</source>
        <translation>Line %1: a quote left open</translation>
    </message>
    <message>
        <source>El fichero de respuestas es demasiado grande: %1 (%2 bytes; máximo 256 MiB)</source>
        <translation>The answers file is too large: %1 (%2 bytes; at most 256 MiB)</translation>
    </message>
    <message>
        <source>Línea 1: la cabecera no nombra ninguna columna de respuestas (siguiente, f_siguiente, contribucion, f u optima)</source>
        <translation>Line 1: the header names no answers column (siguiente, f_siguiente, contribucion, f or optima)</translation>
    </message>
    <message>
        <source>Línea %1, columna %2: la ayuda &apos;%3&apos; no se entiende (campo=2 o campo=3, como f=2 x*=3)</source>
        <translation>Line %1, column %2: the help &apos;%3&apos; does not read (field=2 or field=3, as f=2 x*=3)</translation>
    </message>
</context>
<context>
    <name>kavro::sistema</name>
    <message>
        <source>No queda espacio en el dispositivo</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Se ha excedido la cuota de disco</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Fichero demasiado grande</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Error de entrada/salida</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operación no permitida</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Sistema de ficheros de sólo lectura</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>No existe el fichero o el directorio</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>No es un directorio</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Es un directorio</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Nombre de fichero demasiado largo</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Demasiados niveles de enlaces simbólicos</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Demasiados ficheros abiertos</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>No hay memoria suficiente</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>El fichero o el dispositivo está ocupado</source>
        <translation>The file or device is busy</translation>
    </message>
    <message>
        <source>No existe el dispositivo</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Nadie lee del otro extremo</source>
        <translation>Nobody reads at the other end</translation>
    </message>
</context>
<context>
    <name>kavro::textos</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>MaxN</source>
        <translation>MaxN</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Dn</translation>
    </message>
    <message>
        <source>Wn</source>
        <translation>Wn</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Mn</translation>
    </message>
    <message>
        <source>Vn</source>
        <translation>Vn</translation>
    </message>
    <message>
        <source>An</source>
        <translation>An</translation>
    </message>
</context>
</TS>
