/*
 * Forward declarations and shared-pointer aliases let headers name these classes without including
 * their definitions; dereferencing one needs the full type.
 */
#pragma once

#include <memory>
#include <vector>

namespace pelmora
{

class BookImageInfo;
class BookInfo;
class BooksInfo;
class LevelInfo;
class LevelProgressData;

using LevelInfoPtr = std::shared_ptr<LevelInfo>;
using BookImageInfoPtr = std::shared_ptr<BookImageInfo>;
using BookInfoPtr = std::shared_ptr<BookInfo>;
using LevelProgressDataPtr = std::shared_ptr<LevelProgressData>;

} // namespace pelmora
