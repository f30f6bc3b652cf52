// libxlsxwriter, loaded the first time a workbook is written, and the files
// it writes through.
//
// The library is loaded with dlopen, never linked: it brings libcrypto,
// minizip and zlib, whose loading took most of a kavro-solve start-up that
// no workbook needed (`ldd kavro-solve` names none of them).
//
// The library writes the parts of a workbook through stdio and checks no
// write of its working files: on a full disk it zipped cut sheets into a
// well-formed archive and answered success. So the program gives it every
// file it writes. The program defines lxw_tmpfile, which the library calls
// for each working file, zipOpen, which it calls for the archive, and
// zipOpenNewFileInZip4_64, which it calls for each part (taken at zlib's
// fastest level: the parts are numbers and formulas, and the time went to
// compressing them); the executables export the three
// (-Wl,--export-dynamic-symbol), so the dynamic linker binds the library's
// calls to them before its own. Outside a workbook of the program's (no
// EscrituraXlsx on the thread) they hand the call to minizip and the
// library unchanged.
//
// A working file is a file without a name (O_TMPFILE) in the target's
// folder, so nothing of it outlives the process and nothing lands elsewhere,
// or memory when there is no folder (a workbook to standard output) or the
// folder takes no file; the archive is built in memory. Every write is
// checked and the first failure kept. A workbook whose files did not all go
// through these hooks is refused, never trusted.
#pragma once

#include <xlsxwriter.h>

#include <string>

namespace kavro {

struct BibliotecaXlsx {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_close) workbook_close;
  decltype(&::lxw_workbook_free) lxw_workbook_free;
  decltype(&::lxw_strerror) lxw_strerror;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::format_set_font_size) format_set_font_size;
  decltype(&::format_set_align) format_set_align;
  decltype(&::format_set_pattern) format_set_pattern;
  decltype(&::format_set_bg_color) format_set_bg_color;
  decltype(&::format_set_font_color) format_set_font_color;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_write_formula_num) worksheet_write_formula_num;
  decltype(&::worksheet_write_formula_str) worksheet_write_formula_str;
  decltype(&::worksheet_write_array_formula_num) worksheet_write_array_formula_num;
  decltype(&::worksheet_merge_range) worksheet_merge_range;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::worksheet_set_column) worksheet_set_column;
};

// The library's functions, loaded once. Throws ErrorKavro when it cannot be
// loaded.
const BibliotecaXlsx& Xlsx();

// The files of one workbook written on this thread, while the object lives;
// `carpeta` is where its working files go, memory when empty. Meanwhile the
// library's messages, which it prints on the standard error, are kept from
// it (the program says what failed).
class EscrituraXlsx {
 public:
  explicit EscrituraXlsx(std::string carpeta);
  EscrituraXlsx(const EscrituraXlsx&) = delete;
  EscrituraXlsx& operator=(const EscrituraXlsx&) = delete;
  ~EscrituraXlsx();

  // After workbook_close: 0, or the errno of the first write that failed.
  int Error() const { return error_; }
  // Whether the library wrote its working files and its archive through
  // these hooks.
  bool PorLosGanchos() const { return ficheros_ > 0 && archivos_ == 1; }
  // The archive's bytes.
  std::string& Archivo() { return archivo_; }

  // Used by the hooks.
  const std::string& Carpeta() const { return carpeta_; }
  void Fallo(int error) {
    if (error_ == 0) error_ = error;
  }
  void FicheroAbierto() { ++ficheros_; }
  void ArchivoAbierto() { ++archivos_; }

 private:
  std::string carpeta_;
  int error_ = 0;
  int ficheros_ = 0;
  int archivos_ = 0;
  std::string archivo_;
  FILE* erroresAnteriores_ = nullptr;
  char* mensajes_ = nullptr;
  size_t largoMensajes_ = 0;
};

}  // namespace kavro
