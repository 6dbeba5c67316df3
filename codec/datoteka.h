// Writing a file the program produces (report, picture, project, DXF): the content
// goes to a new temporary file of unpredictable name beside the target, which replaces
// the target only when complete and on the disk, so a failure never leaves a broken
// file nor destroys the old one, and leaves no temporary behind. A folder, device,
// pipe, socket or read-only file at the target is refused; a link there is replaced,
// never written through; a replaced file keeps its permission bits.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Pisi writes the whole content to the stream; an exception it throws aborts the
// write (its message becomes the reason). Throws std::runtime_error
// 'Nije moguće spremiti datoteku "<Datoteka>": <reason>' on any failure.
void SpremiDatoteku(const std::string& Datoteka, const std::function<void(std::ostream&)>& Pisi);
void SpremiDatoteku(const std::string& Datoteka, std::string_view Sadrzaj);
