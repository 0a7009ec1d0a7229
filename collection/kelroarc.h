#pragma once

#include "collection/kelro.h"
#include "model/serialobject.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Directions of CanMove and Move.
enum MoveDirection : int
{
    MoveCurrent = 0,
    MoveNext = 1,
    MovePrev = 2,
    MoveFirst = 4,
    MoveLast = 5,
    MoveNumber = 6,
};

// A problem collection: a doubly linked list of entries with 1-based positions and a current
// entry, an information text and a password digest. The collection owns its entries.
// Invariants: positions run 1..Count along the list, every entry's owner is this collection,
// and Current is null exactly when the collection is empty.
class CKelroArc : public CSerialObject
{
public:
    static const CClassRecord ClassRecord;
    static constexpr std::int32_t CurrentVersion = 100;

    CKelroArc();
    ~CKelroArc() override;
    CKelroArc(const CKelroArc &) = delete;
    CKelroArc &operator=(const CKelroArc &) = delete;

    // List operations. Append and Insert take the entry only when they succeed: on failure
    // (null entry, entry with an owner, position outside 1..Count + 1) they return null and
    // the caller keeps it. Remove hands the entry back to the caller, unlinked.
    CKelro *Append(std::unique_ptr<CKelro> &&entry);
    CKelro *Insert(std::unique_ptr<CKelro> &&entry, int position);
    std::unique_ptr<CKelro> Remove(CKelro *entry);
    // Moves every entry of source, in its order, to positions position, position + 1, ... and
    // returns the first of them; null, changing nothing, when source is empty, is this
    // collection or the position is outside 1..Count + 1. The positions are renumbered once.
    CKelro *InsertAll(CKelroArc &source, int position);
    CKelro *SetCurrent(CKelro *entry);

    // Navigation from the current entry; number is the 1-based position for MoveNumber.
    int CanMove(int direction) const;
    CKelro *Move(int direction, int number = 0);

    // Removes the "?" marks from every board.
    void ClearAllEmptyConsts();

    // Appends the boards of a text collection file and takes its information text and
    // password lines. False when the file asks for a password that could not be set (no secure
    // salt): the collection must not pass for unprotected.
    bool ReadText(std::istream &in);

    // An empty text removes the password. Returns false, leaving the password as it was, when
    // no secure salt could be drawn.
    bool SetPassword(std::string_view text);
    // Whether the collection is protected.
    int CheckPassword() const;
    // Whether text is the password (code page 932 bytes as typed).
    int CheckPassword(std::string_view text) const;

    std::int32_t GetVersion() const { return Version; }
    const std::string &GetFileInfo() const { return FileInfo; }
    void SetFileInfo(std::string text) { FileInfo = std::move(text); }
    int GetCount() const { return Count; }
    // The stored digest text, empty for none.
    const std::string &GetPassword() const { return Password; }
    void SetPasswordDigest(std::string digest) { Password = std::move(digest); }
    CKelro *GetFirst() const { return First.get(); }
    CKelro *GetLast() const { return Last; }
    CKelro *GetCurrent() const { return Current; }

    const CClassRecord &GetRuntimeClass() const override;
    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
    void AssertValid() const override;

private:
    CKelro *EntryAt(int position) const;
    void Renumber(CKelro *from, int position);
    std::unique_ptr<CKelro> &LinkTo(CKelro *entry);
    void AppendInfoLine(std::string_view line);

    std::int32_t Version = CurrentVersion;
    std::string FileInfo;
    int Count = 0;
    std::string Password;
    std::unique_ptr<CKelro> First;
    CKelro *Last = nullptr;
    CKelro *Current = nullptr;
};
