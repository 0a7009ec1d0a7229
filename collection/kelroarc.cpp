#include "collection/kelroarc.h"

#include "collection/passworddigest.h"
#include "model/archive.h"

#include <cassert>

namespace {

// The smallest entry a file can hold: three class tags, a record of two empty texts and three
// numbers, the cells and the current flag. More entries than this allows are damage.
constexpr std::uint64_t MinEntryBytes = 2 + (2 + 1 + 1 + 12) + (2 + 2 * CellCount) + 4;

std::unique_ptr<CSerialObject> createKelroArc()
{
    return std::make_unique<CKelroArc>();
}

bool isAcceptedVersion(std::int32_t version)
{
    return version / 100 == 1;
}

} // namespace

const CClassRecord CKelroArc::ClassRecord{"CKelroArc", 101, createKelroArc};

CKelroArc::CKelroArc() = default;

// Unrolls the chain of entries so that a long collection does not destroy them recursively.
CKelroArc::~CKelroArc()
{
    while (First) {
        First = std::move(First->Next);
    }
}

CKelro *CKelroArc::Append(std::unique_ptr<CKelro> &&entry)
{
    if (!entry || entry->Owner != nullptr) {
        return nullptr;
    }
    CKelro *added = entry.get();
    added->Owner = this;
    added->Position = ++Count;
    added->Prev = Last;
    (Last ? Last->Next : First) = std::move(entry);
    Last = added;
    if (Current == nullptr) {
        Current = added;
    }
    return added;
}

CKelro *CKelroArc::Insert(std::unique_ptr<CKelro> &&entry, int position)
{
    if (!entry || entry->Owner != nullptr || position < 1 || position > Count + 1) {
        return nullptr;
    }
    if (position == Count + 1) {
        return Append(std::move(entry));
    }
    CKelro *before = EntryAt(position);
    CKelro *added = entry.get();
    added->Owner = this;
    added->Position = position;
    added->Prev = before->Prev;
    std::unique_ptr<CKelro> &link = LinkTo(before);
    added->Next = std::move(link);
    link = std::move(entry);
    before->Prev = added;
    ++Count;
    for (CKelro *moved = before; moved != nullptr; moved = moved->GetNext()) {
        ++moved->Position;
    }
    AssertValid();
    return added;
}

std::unique_ptr<CKelro> CKelroArc::Remove(CKelro *entry)
{
    if (entry == nullptr || entry->Owner != this) {
        return nullptr;
    }
    if (Current == entry) {
        Current = entry->Next ? entry->Next.get() : entry->Prev;
    }
    std::unique_ptr<CKelro> &link = LinkTo(entry);
    std::unique_ptr<CKelro> removed = std::move(link);
    link = std::move(removed->Next);
    if (link) {
        link->Prev = removed->Prev;
    } else {
        Last = removed->Prev;
    }
    for (CKelro *moved = link.get(); moved != nullptr; moved = moved->GetNext()) {
        --moved->Position;
    }
    --Count;
    removed->Prev = nullptr;
    removed->Owner = nullptr;
    removed->Position = 0;
    AssertValid();
    return removed;
}

CKelro *CKelroArc::InsertAll(CKelroArc &source, int position)
{
    if (&source == this || !source.First || position < 1 || position > Count + 1) {
        return nullptr;
    }
    std::unique_ptr<CKelro> chain = std::move(source.First);
    CKelro *first = chain.get();
    CKelro *last = source.Last;
    const int moved = source.Count;
    source.Last = nullptr;
    source.Current = nullptr;
    source.Count = 0;
    for (CKelro *entry = first; entry != nullptr; entry = entry->GetNext()) {
        entry->Owner = this;
    }
    if (CKelro *before = EntryAt(position)) {
        first->Prev = before->Prev;
        std::unique_ptr<CKelro> &link = LinkTo(before);
        last->Next = std::move(link);
        link = std::move(chain);
        before->Prev = last;
    } else {
        first->Prev = Last;
        (Last ? Last->Next : First) = std::move(chain);
        Last = last;
    }
    Count += moved;
    if (Current == nullptr) {
        Current = first;
    }
    Renumber(first, position);
    AssertValid();
    return first;
}

void CKelroArc::Renumber(CKelro *from, int position)
{
    for (CKelro *entry = from; entry != nullptr; entry = entry->GetNext()) {
        entry->Position = position++;
    }
}

CKelro *CKelroArc::SetCurrent(CKelro *entry)
{
    if (entry == nullptr || entry->Owner != this) {
        return nullptr;
    }
    Current = entry;
    return entry;
}

int CKelroArc::CanMove(int direction) const
{
    if (Current == nullptr) {
        return 0;
    }
    switch (direction) {
    case MoveCurrent:
        return 1;
    case MoveNext:
        return Current->Next ? 1 : 0;
    case MovePrev:
        return Current->Prev ? 1 : 0;
    case MoveFirst:
        return First ? 1 : 0;
    case MoveLast:
        return Last ? 1 : 0;
    default:
        return 0;
    }
}

CKelro *CKelroArc::Move(int direction, int number)
{
    if (Current == nullptr) {
        return nullptr;
    }
    CKelro *target = nullptr;
    switch (direction) {
    case MoveCurrent:
        return Current;
    case MoveNext:
        target = Current->GetNext();
        break;
    case MovePrev:
        target = Current->Prev;
        break;
    case MoveFirst:
        target = First.get();
        break;
    case MoveLast:
        target = Last;
        break;
    case MoveNumber:
        if (number < 1 || number > Count) {
            return nullptr;
        }
        target = Current;
        while (target->Position < number) {
            target = target->GetNext();
        }
        while (target->Position > number) {
            target = target->Prev;
        }
        break;
    default:
        return nullptr;
    }
    if (target != nullptr) {
        Current = target;
    }
    return target;
}

void CKelroArc::ClearAllEmptyConsts()
{
    for (CKelro *entry = First.get(); entry != nullptr; entry = entry->GetNext()) {
        if (entry->Map) {
            entry->Map->ClearEmptyConsts();
        }
    }
}

bool CKelroArc::SetPassword(std::string_view text)
{
    if (text.empty()) {
        Password.clear();
        return true;
    }
    std::string digest = CPasswordDigest::Create(text);
    if (digest.empty()) {
        return false;
    }
    Password = std::move(digest);
    return true;
}

int CKelroArc::CheckPassword() const
{
    return Password.empty() ? 0 : 1;
}

int CKelroArc::CheckPassword(std::string_view text) const
{
    if (Password.empty()) {
        return text.empty() ? 1 : 0;
    }
    return CPasswordDigest::Matches(Password, text) ? 1 : 0;
}

// Walks from the nearer end of the list.
CKelro *CKelroArc::EntryAt(int position) const
{
    if (position < 1 || position > Count) {
        return nullptr;
    }
    CKelro *entry = nullptr;
    if (position <= Count / 2) {
        entry = First.get();
        while (entry->Position < position) {
            entry = entry->GetNext();
        }
    } else {
        entry = Last;
        while (entry->Position > position) {
            entry = entry->Prev;
        }
    }
    return entry;
}

// The owning pointer that holds entry: its predecessor's Next, or First.
std::unique_ptr<CKelro> &CKelroArc::LinkTo(CKelro *entry)
{
    return entry->Prev ? entry->Prev->Next : First;
}

const CClassRecord &CKelroArc::GetRuntimeClass() const
{
    return ClassRecord;
}

void CKelroArc::Store(CArchive &ar) const
{
    ar.WriteString(FileInfo);
    ar.WriteString(Password);
    ar.WriteLong(Version);
    ar.WriteLong(Count);
    for (const CKelro *entry = First.get(); entry != nullptr; entry = entry->GetNext()) {
        ar.WriteObject(*entry);
        ar.WriteDword(entry == Current ? 1 : 0);
    }
}

void CKelroArc::Load(CArchive &ar)
{
    FileInfo = ar.ReadString();
    Password = ar.ReadString();
    const std::int32_t version = ar.ReadLong();
    if (!ar.IsOk()) {
        return;
    }
    if (!isAcceptedVersion(version)) {
        ar.Fail(ArchiveStatus::BadVersion);
        return;
    }
    Version = version;
    const std::int32_t count = ar.ReadLong();
    if (count > 0 && static_cast<std::uint64_t>(count) > ar.Remaining() / MinEntryBytes) {
        ar.Fail(ArchiveStatus::Damaged);
    }
    CKelro *flagged = nullptr;
    for (std::int32_t i = 0; i < count && ar.IsOk(); ++i) {
        std::unique_ptr<CKelro> entry = ar.ReadObject<CKelro>();
        const std::uint32_t currentFlag = ar.ReadDword();
        if (!ar.IsOk()) {
            return;
        }
        CKelro *added = Append(std::move(entry));
        if (currentFlag != 0) {
            flagged = added;
        }
    }
    // Append made the first entry current; a flagged one takes its place.
    if (flagged != nullptr) {
        Current = flagged;
    }
}

void CKelroArc::AssertValid() const
{
#ifndef NDEBUG
    int position = 0;
    const CKelro *previous = nullptr;
    bool currentFound = Current == nullptr;
    for (const CKelro *entry = First.get(); entry != nullptr; entry = entry->GetNext()) {
        assert(entry->Owner == this);
        assert(entry->Prev == previous);
        assert(entry->Position == ++position);
        currentFound = currentFound || entry == Current;
        previous = entry;
    }
    assert(previous == Last);
    assert(position == Count);
    assert(currentFound);
    assert((Current == nullptr) == (Count == 0));
#endif
}
