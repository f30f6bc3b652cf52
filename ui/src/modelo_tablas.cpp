/*
 * Lays out the stage tables of a solved tableau, its optimum, its policies and the answer in words
 * as one grid for a Qt view. Medir takes the widths from the solve, then Disponer gives every
 * stage a block of rows and sizes the columns; both replace layout state the whole model shares,
 * so they run between beginResetModel and endResetModel. From then on a grid row is traced back to
 * its stage and kind by BloqueDe and Tipo, and Describir builds the cell's text and look anew at
 * each request. While a practice is set, its own solve stands in for the tableau, its verdicts
 * replace the look of the entries asked, and setData passes it the typed answers.
 */
#include "ui/modelo_tablas.h"

#include <QColor>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>

#include "engine/anchos.h"
#include "engine/modelo.h"
#include "engine/tabla_etapa.h"
#include "ui/texto.h"

namespace kavro {
namespace {

QString Etiqueta(const char* letra, int n) { return QString::fromUtf8(letra) + Subindice(n); }

// "Política k", as the exports write it, in the window's language.
QString EtiquetaPoliticaQt(int k) {
  // Any language but English gets the Spanish label.
  return QString::fromStdString(EtiquetaPolitica(
      static_cast<size_t>(k), QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es));
}
QString Etiqueta(const Rotulo& r) {
  return QString::fromUtf8(r.letra.data(), static_cast<qsizetype>(r.letra.size())) +
         Subindice(r.etapa);
}

const QColor kGris(0x80, 0x80, 0x80);

// A line of text (a title, the optimum, the count of the policies) spreads
// over this many columns at most: room for any of them, and a table view
// measures a merged cell column by column.
constexpr int kAnchoTexto = 64;

}  // namespace

// The decimal digits are swapped in place for those from U+2080 on, so 12 gives ₁₂; a minus sign
// is no digit and stays as it is.
QString Subindice(int n) {
  QString texto = QString::number(n);
  for (QChar& c : texto) {
    if (c.isDigit()) c = QChar(static_cast<char16_t>(0x2080 + (c.unicode() - u'0')));
  }
  return texto;
}

// Turns the answer's table into sentences, one for each row, with the summary before them and the
// total last. With headers "Etapa", "Carga" and "Coste", the row "2", "5", "" reads "Etapa 2:
// Carga 5": an empty field is left out along with its header.
QStringList LineasRespuesta(const TablaRespuesta& respuesta) {
  QStringList lineas;
  if (!respuesta.Resumen.empty()) lineas << QString::fromStdString(respuesta.Resumen);
  const auto linea = [&respuesta](const std::vector<std::string>& campos, bool total) {
    QStringList partes;
    // Field 0 is kept for the head of the line. The double bound lets a row be shorter or longer
    // than the headers.
    for (size_t c = 1; c < campos.size() && c < respuesta.Cabeceras.size(); ++c) {
      if (campos[c].empty()) continue;
      partes << QString::fromStdString(respuesta.Cabeceras[c]) + u' ' +
                    QString::fromStdString(campos[c]);
    }
    // Without a first field or a first header there is no head to write; this return also guards
    // the two accesses to element 0 below.
    if (campos.empty() || respuesta.Cabeceras.empty()) return partes.join(QStringLiteral(", "));
    const QString cabeza = total ? QString::fromStdString(campos[0])
                                 : QString::fromStdString(respuesta.Cabeceras[0]) + u' ' +
                                       QString::fromStdString(campos[0]);
    return cabeza + QStringLiteral(": ") + partes.join(QStringLiteral(", "));
  };
  for (const std::vector<std::string>& fila : respuesta.Filas) lineas << linea(fila, false);
  if (!respuesta.Total.empty()) lineas << linea(respuesta.Total, true);
  return lineas;
}

ModeloTablas::ModeloTablas(QObject* padre) : QAbstractTableModel(padre) {}

// Shows a solve and, if they match it, its policies. The model keeps the pointers and reads
// through them at every paint, so both objects must outlive their stay here. A null tableau, or
// one with no stages, empties the grid. Steps, path and highlighted row start afresh, and during a
// practice the call has no effect.
void ModeloTablas::Mostrar(const Tablero* tablero, const Politicas* politicas) {
  if (practica_) return;  // a practice shows its own solve
  beginResetModel();
  tablero_ = tablero && tablero->NumEtapas() > 0 ? tablero : nullptr;
  // A trace of another solve is never read against this tableau.
  politicas_ = tablero_ && politicas && politicas->Num() > 0 && politicas->Corresponde(*tablero_)
                   ? politicas
                   : nullptr;
  pasos_ = {};
  politica_ = -1;
  camino_.clear();
  filaResaltada_ = -1;
  // Medir goes first: Disponer reads the widths, the omitted-policies line and the answer's lines
  // that it leaves behind.
  Medir();
  Disponer();
  endResetModel();
}

// Starts a practice, changes it for another or, with null, ends it. The practice is held by
// pointer and its solve by the address of what Solucion returns, so it must stay alive until
// another call replaces it.
void ModeloTablas::FijarPractica(Practica* practica) {
  beginResetModel();
  // Both tests compare the old practice with the new one, so they come before the assignment. The
  // layout is saved only on entering from outside: going straight from one practice to another
  // would otherwise save the first one's layout as the user's.
  if (practica && !practica_) disposicionFuera_ = disposicion_;
  if (!practica && practica_) disposicion_ = disposicionFuera_;
  practica_ = practica;
  // Without a practice nothing is shown until Mostrar: the practice's solve
  // goes with it.
  tablero_ = practica_ ? &practica_->Solucion() : nullptr;
  politicas_ = nullptr;
  if (practica_) disposicion_ = practica_->Opciones().pedido.DisposicionTablas();
  pasos_ = {};
  politica_ = -1;
  camino_.clear();
  filaResaltada_ = -1;
  Medir();
  Disponer();
  endResetModel();
}

// The lowest stage laid out, as the stages run from the last one down. The stricter limit wins:
// steps from stage 2 and a practice of stage 3 give 3, and a start below 1 counts as 1.
int ModeloTablas::EtapaMinima() const {
  int minima = std::max(pasos_.Desde, 1);
  if (practica_ && practica_->Opciones().etapa > 0) {
    minima = std::max(minima, practica_->Opciones().etapa);
  }
  return minima;
}

// Announces every cell as changed without a reset, so a view keeps its selection and its place. An
// empty grid has no valid corner to announce.
void ModeloTablas::RefrescarPractica() {
  if (filas_ > 0 && columnas_ > 0) emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
}

// The practice entry behind a grid cell, or nothing for a heading, the state column or a stage not
// practised. A value implies that practica_ is set, and callers rely on that to use it unchecked.
// The entry's row counts the shown states from 0: in a block starting at row 10, grid row 14 is
// entry row 1, after three heading rows.
std::optional<Casilla> ModeloTablas::CasillaDe(int fila, int columna) const {
  if (!practica_) return std::nullopt;
  const Bloque* b = BloqueDe(fila);
  if (!b || Tipo(fila, b) != TipoFila::Estado || columna < 1 || columna >= b->Ancho() ||
      !practica_->Practicada(b->etapa)) {
    return std::nullopt;
  }
  const ColumnaEtapa col = Tabla(b->etapa).Columna(columna);
  if (col.tipo == TipoColumna::Estado) return std::nullopt;
  // The table's column is the entry's field: one set of names.
  return Casilla{b->etapa, fila - b->inicio - 3, DeDecision(col.tipo) ? col.decision : 0, col.tipo};
}

// The inverse of CasillaDe: adding the stage's first row gives the tableau row FilaDe expects, and
// the columns are tried until one maps back to the same entry. It needs a tableau in place, and
// gives an invalid index for an entry that isn't shown.
QModelIndex ModeloTablas::IndiceDeCasilla(const Casilla& casilla) const {
  const int fila =
      FilaDe(casilla.etapa, TablaEtapa::PrimeraFila(*tablero_, casilla.etapa) + casilla.fila);
  if (fila < 0) return {};
  const TablaEtapa tabla = Tabla(casilla.etapa);
  for (int columna = 1; columna < tabla.NumColumnas(); ++columna) {
    const std::optional<Casilla> c = CasillaDe(fila, columna);
    if (c && *c == casilla) return index(fila, columna);
  }
  return {};
}

// Rewrites the look AspectoEstado has just built, so it must run after it.
void ModeloTablas::AspectoPractica(int etapa, int fila, int columna, Aspecto& a) const {
  // Nothing in a stage practised tells the optimum apart.
  a.fondo = Fondo::Ninguno;
  a.negrita = false;
  const std::optional<Casilla> c = CasillaDe(fila, columna);
  // An entry that isn't asked keeps its solved number, as given data.
  if (!c || !practica_->Preguntada(*c)) return;
  (void)etapa;
  // The solved value already in the text is replaced here, by the student's answer or by nothing;
  // without this the cell would show the solution.
  const std::string* respuesta = practica_->Respuesta(*c);
  a.texto = respuesta ? QString::fromStdString(*respuesta) : QString();
  a.gris = false;
  const int peldano = practica_->Peldano(*c);
  // From rung 3 the entry counts as revealed and no verdict is looked up.
  if (peldano >= 3) {
    a.fondo = Fondo::Revelada;
    a.texto += QStringLiteral(" ◆");
    return;
  }
  // With no answer yet, the entry is either still waiting (rung 0) or already failed (rung 1 or
  // 2), which shows a cross alone.
  if (!respuesta) {
    a.fondo = peldano >= 1 ? Fondo::Fallo : Fondo::Pedida;
    if (peldano >= 1) a.texto = QStringLiteral("✗");
    return;
  }
  // Rung 2 adds a half mark to an accepted answer: "12" judged correct reads "12 ✓½".
  const QString mediaPista = peldano >= 2 ? QStringLiteral("½") : QString();
  switch (practica_->VeredictoDe(*c)) {
    case Veredicto::Correcto:
      a.fondo = Fondo::Acierto;
      a.texto += QStringLiteral(" ✓") + mediaPista;
      break;
    case Veredicto::Arrastre:
      a.fondo = Fondo::Arrastre;
      a.texto += QStringLiteral(" ✓*") + mediaPista;
      break;
    case Veredicto::Guion:
      a.fondo = Fondo::Fallo;
      a.texto += QStringLiteral(" ⊘");
      break;
    case Veredicto::Incorrecto:
      a.fondo = Fondo::Fallo;
      a.texto += QStringLiteral(" ✗");
      break;
    case Veredicto::Falta:
      a.fondo = Fondo::Pedida;
      break;
  }
}

// Only the rows and columns are laid out again: Medir measures for both layouts at once, so its
// widths still hold.
void ModeloTablas::FijarDisposicion(Disposicion disposicion) {
  if (practica_) {
    disposicionFuera_ = disposicion;  // taken up when the practice ends
    return;
  }
  if (disposicion == disposicion_) return;
  beginResetModel();
  disposicion_ = disposicion;
  Disponer();
  endResetModel();
}

// Changes which stages and policies are shown. The chosen policy and its path are kept, since they
// are stored by stage and tableau row; the highlighted row is a grid row, which may now hold
// something else, so it is dropped.
void ModeloTablas::FijarPasos(EstadoPasos pasos) {
  beginResetModel();
  pasos_ = pasos;
  filaResaltada_ = -1;
  Disponer();
  endResetModel();
}

// The report's measuring, in characters: a pass over the shown rows of every
// stage and over its cells, which lie one after another.
void ModeloTablas::Medir() {
  // Cleared before the check, so that nothing of an earlier solve survives when there is no
  // tableau.
  medidas_.clear();
  omitidas_.clear();
  respuesta_.clear();
  anchoPolitica_ = 1;
  if (!tablero_) return;
  const Tablero& t = *tablero_;
  const int etapas = t.NumEtapas();
  medidas_.resize(static_cast<size_t>(etapas));
  for (int n = 1; n <= etapas; ++n) {
    Medida& m = medidas_[static_cast<size_t>(n - 1)];
    const TamanoEtapa tam = t.Tamano(n);
    Intervalo decisiones, estados, optimos, siguientes;
    // Indexed by decision column, which counts from 1; element 0 is never used.
    std::vector<int> anchoDecision(static_cast<size_t>(tam.NumDecisiones) + 1, 1);
    for (int c = 1; c <= tam.NumDecisiones; ++c) {
      decisiones.Anadir(t.DecisionColumna(n, c));
      anchoDecision[static_cast<size_t>(c)] = AnchoDecimal(t.DecisionColumna(n, c));
    }
    const int primera = TablaEtapa::PrimeraFila(t, n);
    for (int r = primera; r <= tam.NumEstados; ++r) {
      estados.Anadir(t.EstadoFila(n, r));
      // A state with no optimal decision has no optimum to measure and no list.
      if (t.NumOptimas(n, r) < 1) continue;
      optimos.Anadir(t.FOptima(n, r));
      // Starting at -1 cancels the separator counted before the first number: decisions of 1 and 2
      // digits make -1 + 2 + 3 = 4 characters, as in "5,12".
      int lista = -1;
      for (uint32_t c : t.ColumnasOptimas(n, r)) lista += 1 + anchoDecision[c];
      m.optimas = std::max(m.optimas, lista);
    }
    const RangoCeldas rango = MedirCeldas(t, n, primera);
    // For the last stage this asks the tableau about stage etapas + 1, the values its totals build
    // on.
    for (int r = 1; r <= t.Tamano(n + 1).NumEstados; ++r) siguientes.Anadir(t.FOptima(n + 1, r));
    m.estado = estados.Ancho();
    m.decision = decisiones.Ancho();
    m.siguiente = rango.estados.Ancho();
    m.fsiguiente = siguientes.Ancho();
    m.contribucion = rango.contribuciones.Ancho();
    // |f + c| <= 2 max(|f|, |c|): a digit more than the wider of the two.
    m.total = std::max(m.fsiguiente, m.contribucion) + 1;
    m.optima = optimos.Ancho();
  }
  if (politicas_) {
    for (int n = 1; n <= etapas; ++n) {
      anchoPolitica_ = std::max(anchoPolitica_, medidas_[static_cast<size_t>(n - 1)].decision);
    }
    omitidas_ = TablasSolucion(t, politicas_).LineaOmitidas(IdiomaVentana());
    // The answer in words is written for policy 0, the first one.
    const TablaRespuesta respuesta = RespuestaPolitica(t, *politicas_, 0, IdiomaVentana());
    const QStringList lineas = LineasRespuesta(respuesta);
    // The heading is added only when lines follow it, so a respuesta_ that isn't empty has its
    // heading at index 0, the line Describir sets in bold.
    if (!lineas.isEmpty()) {
      respuesta_ << tr("Respuesta en los términos del problema (%1):")
                        .arg(QString::fromStdString(respuesta.Titulo).toLower());
      respuesta_ << lineas;
    }
  }
}

// Lays the rows out for the stages and policies shown, and sizes the
// columns from the stages' measures.
void ModeloTablas::Disponer() {
  // Everything is rebuilt from nothing. A special row left at -1 isn't shown, and since grid rows
  // start at 0, Tipo can't match it.
  bloques_.clear();
  especiales_.clear();
  filas_ = columnas_ = finEtapas_ = numPoliticas_ = 0;
  filaOptimo_ = filaCabecera_ = filaOmitidas_ = filaRespuesta_ = -1;
  anchoGrupo_ = 1;
  if (!tablero_) return;
  const Tablero& t = *tablero_;
  const int etapas = t.NumEtapas();
  int fila = 0;
  int anchoEstado = 1;
  std::vector<std::pair<int, int>> especiales;
  // Stages go from the last to the first, so bloques_[i] holds stage etapas - i. FilaDe, IndiceDe
  // and FilaTitulo index by that rule and depend on this order.
  for (int n = etapas; n >= EtapaMinima(); --n) {
    const TablaEtapa tabla = Tabla(n);
    Bloque b;
    b.etapa = n;
    b.inicio = fila;
    b.primera = tabla.FilaTablero(0);
    b.estados = tabla.NumFilas();
    b.decisiones = tabla.NumDecisiones();
    b.grupo = tabla.AnchoGrupo();
    bloques_.push_back(b);
    // Title, decisions, labels, the states and a blank row: with 4 states a block takes 8 rows.
    fila += 3 + b.estados + 1;
    columnas_ = std::max(columnas_, b.Ancho());

    const Medida& m = medidas_[static_cast<size_t>(n - 1)];
    const int sub = AnchoDecimal(n), subSiguiente = AnchoDecimal(n + 1);
    anchoEstado = std::max({anchoEstado, m.estado, 1 + sub});
    // The label's width is shared among the group's columns, rounding up: "x₁ = 10" has 1 + 1 + 3
    // + 2 = 7 characters, so over 3 columns each needs (7 + 2) / 3 = 3.
    if (b.decisiones > 0) {
      // The decision's label "xₙ = v" spreads over its group's columns.
      const int rotulo = (1 + sub + 3 + m.decision + b.grupo - 1) / b.grupo;
      anchoGrupo_ = std::max({anchoGrupo_, m.total, 1 + sub, rotulo});
      if (disposicion_ == Disposicion::Completa) {
        anchoGrupo_ =
            std::max({anchoGrupo_, m.siguiente, m.fsiguiente, m.contribucion, 2 + subSiguiente});
      }
    }
    // These two columns come after the decisions, so their position changes with the number of
    // decisions in the stage. They are gathered here for all stages and merged once the common
    // width is known.
    especiales.emplace_back(tabla.ColumnaOptimo(), std::max(m.optima, 2 + sub));
    especiales.emplace_back(tabla.ColumnaDecisiones(), std::max(m.optimas, 2 + sub));
  }
  // Room for a practice's marks beside the numbers.
  if (practica_) {
    anchoGrupo_ += 3;
    for (auto& [columna, ancho] : especiales) ancho += 3;
  }
  // Rows from here on belong to no stage, and BloqueDe gives null for them.
  finEtapas_ = fila;
  // The optimum appears only once the steps have reached stage 1, and a practice never shows it,
  // nor the policies.
  if (pasos_.Desde <= 1 && !practica_) {
    filaOptimo_ = fila++;
    if (pasos_.Politicas && politicas_) {
      filaCabecera_ = fila++;
      numPoliticas_ = static_cast<int>(politicas_->Num());
      fila += numPoliticas_;
      if (!omitidas_.empty()) filaOmitidas_ = fila++;
      if (!respuesta_.isEmpty()) {
        // The prefix increment skips a row: with fila at 20, row 20 stays blank, the answer starts
        // at 21, and three lines leave fila at 24.
        filaRespuesta_ = ++fila;  // after an empty row
        fila += static_cast<int>(respuesta_.size());
      }
      // The policies' table needs a column for its labels and one for each stage, which may be
      // more than the stage tables take.
      columnas_ = std::max(columnas_, etapas + 1);
      anchoGrupo_ = std::max({anchoGrupo_, anchoPolitica_, 1 + AnchoDecimal(etapas)});
      anchoEstado = std::max(anchoEstado, EnDigitos(EtiquetaPoliticaQt(numPoliticas_)));
    }
  }
  filas_ = fila;
  if (columnas_ == 0) return;
  // Column 0 goes in first, which lets the loop below call back() on a list that is never empty.
  especiales_.emplace_back(0, anchoEstado);
  std::sort(especiales.begin(), especiales.end());
  // Sorting puts equal columns side by side, so comparing with the last entry is enough to merge
  // them. A special column may be an ordinary one in another stage, hence at least anchoGrupo_:
  // widths 3 and 6 for column 4, with a group width of 5, end as 6.
  for (const auto& [columna, ancho] : especiales) {
    if (columna == 0 || columna >= columnas_) continue;
    if (especiales_.back().first == columna) {
      especiales_.back().second = std::max(especiales_.back().second, ancho);
    } else {
      especiales_.emplace_back(columna, std::max(ancho, anchoGrupo_));
    }
  }
  // The answer's lines are drawn across the first columns: as many as they
  // need (blank ones past the tables, when these are narrow).
  if (filaRespuesta_ >= 0) {
    int largo = 0;
    for (const QString& linea : respuesta_) largo = std::max(largo, EnDigitos(linea) + 2);
    int ancho = 0;
    for (int c = 0; c < kAnchoTexto; ++c) {
      // Existing columns are only added up; new ones are appended while the text doesn't fit. With
      // 3 columns of 5 and a text of 27, the sums 15, 20, 25 and 30 stop the loop at 6 columns.
      if (c >= columnas_) {
        if (ancho >= largo) break;
        ++columnas_;
      }
      const auto especial = std::find_if(especiales_.begin(), especiales_.end(),
                                         [c](const auto& e) { return e.first == c; });
      ancho += especial != especiales_.end() ? especial->second : anchoGrupo_;
    }
  }
}

// The width of a text in whole digits of the plain font, rounded up: 50 pixels with digits of 7
// give 8. The floor of 1 avoids a division by zero with a font that reports no width.
int ModeloTablas::EnDigitos(const QString& texto) const {
  // Bold, as a title may be: a little wider than plain.
  QFont negrita = fuente_;
  negrita.setBold(true);
  const QFontMetrics medidas(negrita);
  const int digito = std::max(1, QFontMetrics(fuente_).horizontalAdvance(QLatin1Char('0')));
  return (medidas.horizontalAdvance(texto) + digito - 1) / digito;
}

int ModeloTablas::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_; }

int ModeloTablas::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : columnas_;
}

// Finds the first block starting after the row and steps back one. With blocks at 0, 8 and 15, row
// 9 falls in the one at 8. The blank row that closes a stage belongs to its block too.
const ModeloTablas::Bloque* ModeloTablas::BloqueDe(int fila) const {
  if (fila < 0 || fila >= finEtapas_) return nullptr;
  const auto siguiente = std::upper_bound(bloques_.begin(), bloques_.end(), fila,
                                          [](int f, const Bloque& b) { return f < b.inicio; });
  return siguiente == bloques_.begin() ? nullptr : &*(siguiente - 1);
}

// Both ends are included and the closing blank row is not: a block at 8 with 3 states gives 8 to
// 13.
std::pair<int, int> ModeloTablas::FilasEtapa(int fila) const {
  const Bloque* b = BloqueDe(fila);
  if (!b) return {-1, -1};
  return {b->inicio, b->inicio + 2 + b->estados};
}

// The block must be the row's own, as BloqueDe gives it; null means a row below the stages, which
// is told by the positions Disponer stored.
ModeloTablas::TipoFila ModeloTablas::Tipo(int fila, const Bloque* b) const {
  if (b) {
    const int k = fila - b->inicio;
    if (k == 0) return TipoFila::Titulo;
    if (k == 1) return TipoFila::Decisiones;
    if (k == 2) return TipoFila::Etiquetas;
    return k - 3 < b->estados ? TipoFila::Estado : TipoFila::Vacia;
  }
  if (fila == filaOptimo_) return TipoFila::Optimo;
  if (fila == filaCabecera_) return TipoFila::CabeceraPoliticas;
  if (filaCabecera_ >= 0 && fila > filaCabecera_ && fila <= filaCabecera_ + numPoliticas_) {
    return TipoFila::Politica;
  }
  if (fila == filaOmitidas_) return TipoFila::Omitidas;
  if (filaRespuesta_ >= 0 && fila >= filaRespuesta_ &&
      fila < filaRespuesta_ + static_cast<int>(respuesta_.size())) {
    return TipoFila::Respuesta;
  }
  // The gap before the answer's lines ends up here.
  return TipoFila::Vacia;
}

// The single source of a cell's look: data picks one field of it for each role, and flags uses it
// to tell blank cells. Outside the grid, or without a tableau, it returns an empty look.
ModeloTablas::Aspecto ModeloTablas::Describir(int fila, int columna) const {
  Aspecto a;
  if (!tablero_ || fila < 0 || fila >= filas_ || columna < 0 || columna >= columnas_) return a;
  const Tablero& t = *tablero_;
  const Bloque* b = BloqueDe(fila);
  const TipoFila tipo = Tipo(fila, b);
  switch (tipo) {
    case TipoFila::Vacia:
      return a;
    case TipoFila::Titulo:
      if (columna == 0) {
        a.texto = tr("Etapa %1").arg(b->etapa);
        a.negrita = a.izquierda = true;
      }
      return a;
    case TipoFila::Decisiones:
    case TipoFila::Etiquetas: {
      // The grid is as wide as its widest table, so a narrower stage leaves blank cells to its
      // right.
      if (columna >= b->Ancho()) return a;
      const bool decisiones = tipo == TipoFila::Decisiones;
      const TablaEtapa tabla = Tabla(b->etapa);
      const ColumnaEtapa col = tabla.Columna(columna);
      a.enTabla = true;
      a.arriba = decisiones;
      a.izquierdaBorde = columna == 0;
      a.fondo = Fondo::Cabecera;
      a.negrita = decisiones;
      if (col.tipo == TipoColumna::Estado) {
        a.corte = true;
        if (!decisiones) a.texto = Etiqueta(tabla.RotuloColumna(columna));
      } else if (col.decision > 0) {
        if (decisiones) {
          // The label is the first cell of a span over the decision's
          // columns: its right edge is the group's.
          a.corte = true;
          if (columna == tabla.Grupo(col.decision).primera) {
            a.texto = Etiqueta(tabla.RotuloDecision()) + QStringLiteral(" = ") +
                      QString::number(tabla.Decision(col.decision));
          }
        } else {
          a.texto = Etiqueta(tabla.RotuloColumna(columna));
          a.corte = col.tipo == TipoColumna::Total;
        }
      } else if (!decisiones) {
        // The columns outside the decisions' groups have their label in the lower heading row
        // alone.
        a.texto = Etiqueta(tabla.RotuloColumna(columna));
      }
      return a;
    }
    case TipoFila::Estado:
      AspectoEstado(*b, fila, columna, a);
      return a;
    case TipoFila::Optimo:
      if (columna == 0) {
        a.texto = Etiqueta("f*", 1) + QStringLiteral(" = ") +
                  QString::fromStdString(TablasSolucion(t, politicas_).TextoOptimo());
        a.negrita = a.izquierda = true;
      }
      return a;
    case TipoFila::CabeceraPoliticas:
      if (columna > t.NumEtapas()) return a;
      a.enTabla = a.arriba = true;
      a.fondo = Fondo::Cabecera;
      a.izquierdaBorde = a.corte = columna == 0;
      if (columna > 0) a.texto = Etiqueta("x", columna);
      return a;
    case TipoFila::Politica: {
      if (columna > t.NumEtapas()) return a;
      // Policies count from 0 inside and from 1 in their labels.
      const int i = fila - filaCabecera_ - 1;
      a.enTabla = true;
      a.izquierdaBorde = a.corte = columna == 0;
      if (columna == 0) {
        a.texto = EtiquetaPoliticaQt(i + 1);
        a.fondo = Fondo::Cabecera;
      } else {
        a.texto = QString::number(
            TablasSolucion(t, politicas_).DecisionPolitica(static_cast<size_t>(i), columna));
      }
      // Set last, so the chosen policy's label changes colour along with its decisions.
      if (i == politica_) a.fondo = Fondo::Camino;
      return a;
    }
    case TipoFila::Omitidas:
      if (columna == 0) {
        a.texto = QString::fromStdString(omitidas_);
        a.izquierda = true;
      }
      return a;
    case TipoFila::Respuesta:
      if (columna == 0) {
        a.texto = respuesta_[fila - filaRespuesta_];
        a.izquierda = true;
        a.negrita = fila == filaRespuesta_;
      }
      return a;
  }
  return a;
}

// The look is built in layers, each covering the one before: optimum, chosen path, practice, and
// the highlighted row where no colour is left. Here f is the row among the shown states and r the
// same row in the tableau; the path is stored by r.
void ModeloTablas::AspectoEstado(const Bloque& b, int fila, int columna, Aspecto& a) const {
  if (columna >= b.Ancho()) return;
  const TablaEtapa tabla = Tabla(b.etapa);
  const int n = b.etapa;
  const int f = fila - b.inicio - 3;
  const int r = tabla.FilaTablero(f);
  a.enTabla = true;
  a.izquierdaBorde = columna == 0;
  const CeldaEtapa celda = tabla.Celda(f, columna);
  // Tested before the value is read: only a cell that is neither undefined nor a list of decisions
  // has its valor dereferenced.
  if (celda.Tiene(CeldaEtapa::Indefinida)) {
    a.texto = QString::fromUtf8(kSinValor.data(), static_cast<qsizetype>(kSinValor.size()));
    a.gris = true;
  } else if (celda.tipo == TipoColumna::Decisiones) {
    std::string lista;
    tabla.DecisionesOptimas(f, lista);
    a.texto = QString::fromStdString(lista);
  } else {
    a.texto = QString::number(*celda.valor);
  }
  if (celda.Tiene(CeldaEtapa::TotalOptimo)) {
    a.fondo = Fondo::Optimo;
    a.negrita = true;
  }
  const ColumnaEtapa col = tabla.Columna(columna);
  if (col.tipo == TipoColumna::Estado) {
    a.corte = true;
  } else if (col.decision > 0) {
    a.corte = col.tipo == TipoColumna::Total;
    // The path holds one pair of tableau row and decision for each stage, indexed by the stage.
    // Its colour replaces the optimum's, but the bold type stays.
    if (politica_ >= 0 && static_cast<size_t>(n) < camino_.size() &&
        camino_[static_cast<size_t>(n)] == std::pair(r, col.decision)) {
      a.fondo = Fondo::Camino;
    }
  }
  // After the path, because a practised stage must drop its colour as well as the optimum's.
  if (practica_ && practica_->Practicada(n)) AspectoPractica(n, fila, columna, a);
  // The row an entry reads is tinted where nothing else is.
  if (fila == filaResaltada_ && a.fondo == Fondo::Ninguno) a.fondo = Fondo::Siguiente;
}

QVariant ModeloTablas::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int fila = indice.row(), columna = indice.column();
  switch (rol) {
    case RolPaso: {
      // The problem's optimum is the initial state's.
      if (fila == filaOptimo_)
        return QVariant::fromValue(Paso{1, tablero_->Tamano(1).NumEstados, 0});
      const Bloque* b = BloqueDe(fila);
      if (Tipo(fila, b) != TipoFila::Estado || columna < 1 || columna >= b->Ancho()) return {};
      // From grid row to tableau row: in a block at 8 whose first state is row 3, grid row 12 is
      // row 3 + 1 = 4. FilaDe undoes this.
      const int r = b->primera + (fila - b->inicio - 3);
      // Decision 0 stands for the state as a whole, as in the optimum's column; IndiceDe reads it
      // the same way.
      const int c = Tabla(b->etapa).Columna(columna).decision;
      return QVariant::fromValue(Paso{b->etapa, r, c});
    }
    case RolPolitica:
      if (Tipo(fila) != TipoFila::Politica) return {};
      return fila - filaCabecera_ - 1;
    case Qt::DisplayRole:
      return Describir(fila, columna).texto;
    case Qt::EditRole: {
      const std::optional<Casilla> c = CasillaDe(fila, columna);
      // The editor opens with the bare answer, without the marks the cell displays, or empty if
      // there is none. practica_ is set whenever there is an entry.
      const std::string* r = c ? practica_->Respuesta(*c) : nullptr;
      return r ? QString::fromStdString(*r) : QString();
    }
    case Qt::TextAlignmentRole:
      return static_cast<int>(Describir(fila, columna).izquierda ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignCenter);
    case Qt::ForegroundRole:
      if (Describir(fila, columna).gris) return kGris;
      return {};
    case Qt::BackgroundRole: {
      const QColor color = ColorFondo(Describir(fila, columna).fondo);
      // Fondo::Ninguno gives an invalid colour, and the empty variant leaves the view's own
      // background in place.
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole:
      if (Describir(fila, columna).negrita) {
        QFont negrita = fuente_;
        negrita.setBold(true);
        return negrita;
      }
      return {};
    default:
      return {};
  }
}

QColor ModeloTablas::ColorFondo(Fondo fondo) {
  switch (fondo) {
    case Fondo::Ninguno:
      return {};
    case Fondo::Cabecera:
      return QColor(0xe8, 0xec, 0xf2);
    case Fondo::Optimo:
      return QColor(0xb9, 0xe8, 0xad);
    case Fondo::Camino:
      return QColor(0xb8, 0xd4, 0xff);
    case Fondo::Siguiente:
      return QColor(0xff, 0xdb, 0xa6);
    case Fondo::Pedida:
      return QColor(0xff, 0xfb, 0xe6);
    case Fondo::Acierto:
      return QColor(0xc8, 0xef, 0xc0);
    case Fondo::Arrastre:
      return QColor(0xe6, 0xf2, 0xb0);
    case Fondo::Fallo:
      return QColor(0xf8, 0xc8, 0xc8);
    case Fondo::Revelada:
      return QColor(0xd9, 0xde, 0xe8);
  }
  return {};
}

Qt::ItemFlags ModeloTablas::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  // The blank around and between the tables is nothing to select: a click
  // there leaves the selection as it was, and the keys pass it by.
  const Aspecto a = Describir(indice.row(), indice.column());
  if (!a.enTabla && a.texto.isEmpty()) return Qt::NoItemFlags;
  const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const std::optional<Casilla> c = CasillaDe(indice.row(), indice.column());
  // The same conditions as in setData: an entry that is asked and not yet revealed.
  if (c && practica_->Preguntada(*c) && !practica_->Revelada(*c)) return f | Qt::ItemIsEditable;
  return f;
}

// Checks the entry again, since a caller can get here without going through flags. The result
// tells that the answer was handed to the practice, not that it is right.
bool ModeloTablas::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (rol != Qt::EditRole || !indice.isValid()) return false;
  const std::optional<Casilla> c = CasillaDe(indice.row(), indice.column());
  if (!c || !practica_->Preguntada(*c) || practica_->Revelada(*c)) return false;
  practica_->Confirmar(*c, valor.toString().toStdString());
  // Follow-through: the stage before reads this one's optima.
  RefrescarPractica();
  emit RespuestaConfirmada();
  return true;
}

// The grid row of a tableau row, or -1 if it isn't shown. A stage above the last makes the
// subtraction negative, which as size_t is huge and fails the same test as a stage left out of the
// layout.
int ModeloTablas::FilaDe(int etapa, int fila) const {
  if (!tablero_ || bloques_.empty()) return -1;
  const size_t i = static_cast<size_t>(tablero_->NumEtapas() - etapa);
  if (etapa < 1 || i >= bloques_.size()) return -1;
  const Bloque& b = bloques_[i];
  if (fila < b.primera || fila >= b.primera + b.estados) return -1;
  return b.inicio + 3 + fila - b.primera;
}

// The inverse of RolPaso. FilaDe has already checked the stage, so bloques_ can be indexed without
// a second test.
QModelIndex ModeloTablas::IndiceDe(const Paso& paso) const {
  const int fila = FilaDe(paso.etapa, paso.fila);
  if (fila < 0) return {};
  const Bloque& b = bloques_[static_cast<size_t>(tablero_->NumEtapas() - paso.etapa)];
  if (paso.columna < 0 || paso.columna > b.decisiones) return {};
  // A decision is shown at its total, the last column of its group.
  const TablaEtapa tabla = Tabla(paso.etapa);
  if (paso.columna == 0) return index(fila, tabla.ColumnaOptimo());
  const TablaEtapa::Tramo grupo = tabla.Grupo(paso.columna);
  return index(fila, grupo.primera + grupo.ancho - 1);
}

// numPoliticas_ is 0 while the policies' table is hidden, so every policy then gives -1.
int ModeloTablas::FilaPolitica(int politica) const {
  if (politica < 0 || politica >= numPoliticas_) return -1;
  return filaCabecera_ + 1 + politica;
}

int ModeloTablas::FilaTitulo(int etapa) const {
  if (!tablero_) return -1;
  const size_t i = static_cast<size_t>(tablero_->NumEtapas() - etapa);
  if (etapa < 1 || i >= bloques_.size()) return -1;
  return bloques_[i].inicio;
}

// The merged cells that touch a range of the grid, as rectangles with the column as x and the row
// as y. The rows are clamped to the grid; a span is returned whole even when it begins left of
// columna0, so a scrolled view can still draw it.
std::vector<QRect> ModeloTablas::Tramos(int fila0, int fila1, int columna0, int columna1) const {
  std::vector<QRect> tramos;
  fila0 = std::max(fila0, 0);
  fila1 = std::min(fila1, filas_ - 1);
  for (int f = fila0; f <= fila1; ++f) {
    switch (Tipo(f)) {
      case TipoFila::Titulo: {
        const int ancho = std::min(BloqueDe(f)->Ancho(), kAnchoTexto);
        if (columna0 < ancho) tramos.emplace_back(0, f, ancho, 1);
        break;
      }
      case TipoFila::Decisiones: {
        const Bloque* b = BloqueDe(f);
        const TablaEtapa tabla = Tabla(b->etapa);
        const int ancho = tabla.AnchoGrupo();
        // A decision of one column (the compact layout) is a cell of its own.
        if (ancho < 2) break;
        // Groups start at column 1, since column 0 is the state. With 3 columns to a group,
        // columns 5 to 9 give groups (5 - 1) / 3 + 1 = 2 to (9 - 1) / 3 + 1 = 3.
        const int desde = std::max(1, (std::max(columna0, 1) - 1) / ancho + 1);
        const int hasta = std::min(b->decisiones, (std::max(columna1, 1) - 1) / ancho + 1);
        for (int c = desde; c <= hasta; ++c) {
          const TablaEtapa::Tramo grupo = tabla.Grupo(c);
          tramos.emplace_back(grupo.primera, f, grupo.ancho, 1);
        }
        break;
      }
      case TipoFila::Optimo:
      case TipoFila::Omitidas:
      case TipoFila::Respuesta: {
        const int ancho = std::min(columnas_, kAnchoTexto);
        if (ancho > 1 && columna0 < ancho) tramos.emplace_back(0, f, ancho, 1);
        break;
      }
      case TipoFila::Vacia:
      case TipoFila::Etiquetas:
      case TipoFila::Estado:
      case TipoFila::CabeceraPoliticas:
      case TipoFila::Politica:
        break;
    }
  }
  return tramos;
}

// Announces colour and font alone, so it suits changes of path or highlight but not of text.
void ModeloTablas::CambioEnFilas(int fila0, int fila1, int columna0, int columna1) {
  if (fila0 < 0 || fila1 >= filas_ || columna1 < columna0) return;
  emit dataChanged(index(fila0, columna0), index(fila1, columna1),
                   {Qt::BackgroundRole, Qt::FontRole});
}

// Chooses the policy whose path is painted; an index out of range, or no policies at all, clears
// it.
void ModeloTablas::FijarCamino(int politica) {
  if (!politicas_ || politica < 0 || static_cast<size_t>(politica) >= politicas_->Num()) {
    politica = -1;
  }
  if (politica == politica_) return;
  // Works on politica_ and camino_ as they stand when it is called: once before they change, to
  // wipe the old path, and once after, to paint the new one. Stages that aren't shown have no row
  // and are skipped.
  auto repintar = [this] {
    if (politica_ < 0) return;
    for (size_t n = 1; n < camino_.size(); ++n) {
      const int f = FilaDe(static_cast<int>(n), camino_[n].first);
      if (f >= 0) CambioEnFilas(f, f, 0, columnas_ - 1);
    }
    const int f = FilaPolitica(politica_);
    if (f >= 0) CambioEnFilas(f, f, 0, columnas_ - 1);
  };
  repintar();
  politica_ = politica;
  camino_.clear();
  if (politica_ >= 0) {
    // Element 0 is unused. The pair {0, 0} matches no cell, because AspectoEstado compares only
    // decisions above 0, so a stage the path doesn't mention stays unpainted.
    camino_.assign(static_cast<size_t>(tablero_->NumEtapas()) + 1, {0, 0});
    for (const Paso& p : politicas_->Camino(*tablero_, static_cast<size_t>(politica_))) {
      if (p.etapa >= 1 && static_cast<size_t>(p.etapa) < camino_.size()) {
        camino_[static_cast<size_t>(p.etapa)] = {p.fila, p.columna};
      }
    }
  }
  repintar();
}

// Takes a grid row, not a tableau row; one outside the grid removes the highlight.
void ModeloTablas::FijarFilaResaltada(int fila) {
  if (fila < 0 || fila >= filas_) fila = -1;
  if (fila == filaResaltada_) return;
  const int antes = filaResaltada_;
  // Stored before the signals, because a view may ask for the colours while it handles them.
  filaResaltada_ = fila;
  if (antes >= 0) CambioEnFilas(antes, antes, 0, columnas_ - 1);
  if (fila >= 0) CambioEnFilas(fila, fila, 0, columnas_ - 1);
}

}  // namespace kavro
