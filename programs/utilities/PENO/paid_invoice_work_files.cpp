/*
 * Defines the records of the purge's two temporary files, creates and opens the files, and moves
 * single records in and out by number. CreatePaidInvoiceWorkFiles has to run first, because it
 * stores the names in PenoState from which OpenPaidInvoiceWorkFiles opens them. The read and write
 * functions reach the files through their fixed file numbers, so both must be open by then.
 */
#include "programs/utilities/PENO/paid_invoice_work_files.h"

#include "lib/common/shared_common.h"
#include "lib/work_files/work_files.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/PENO/peno_state.h"

namespace hal::peno {

// The layout is a function-local static: it is built on the first call and the returned reference
// stays valid from then on.
const records::Layout<PaidInvoiceGroup>& PaidInvoiceGroupLayout() {
  using K = records::FieldKind;
  using R = PaidInvoiceGroup;
  // The fields fill the record without a gap: 8 + 6 + 2 + 2 = 18 bytes. A new field means a new
  // kGroupRecordLength as well.
  static const records::Layout<R> layout(kGroupRecordLength, {
      {"GroupBalance", 0, 8, K::kDouble, &R::GroupBalance},
      {"LatestDate", 8, 6, K::kDateText, &R::LatestDate},
      {"FirstEntry", 14, 2, K::kInt16, &R::FirstEntry},
      {"LastEntry", 16, 2, K::kInt16, &R::LastEntry},
  });
  return layout;
}

const records::Layout<CustomerChainMap>& CustomerChainMapLayout() {
  using K = records::FieldKind;
  using R = CustomerChainMap;
  static const records::Layout<R> layout(kChainMapRecordLength, {
      {"CustomerRecord", 0, 2, K::kInt16, &R::CustomerRecord},
      {"ChainHead", 2, 2, K::kInt16, &R::ChainHead},
  });
  return layout;
}

void CreatePaidInvoiceWorkFiles() {
  PenoState& s = Peno();
  const work_files::WorkFileName group = work_files::CreateWorkFile("PENO1", work_files::ClockSuffix());
  Common().WorkFileSuffix = group.suffix;
  s.workFiles[0] = group.dosName;
  // Asks for the suffix the first call returned rather than reading the clock again, which could
  // have moved on between the two calls.
  s.workFiles[1] = work_files::CreateWorkFile("PENO2", group.suffix).dosName;
  OpenPaidInvoiceWorkFiles();
}

void OpenPaidInvoiceWorkFiles() {
  const PenoState& s = Peno();
  files::OpenRecordNumber(kGroupWorkFileNumber, s.workFiles[0], kGroupRecordLength);
  files::OpenRecordNumber(kChainMapWorkFileNumber, s.workFiles[1], kChainMapRecordLength);
}

void WriteGroup(int number, const PaidInvoiceGroup& group) {
  files::RecordNumber(kGroupWorkFileNumber).Write(number, PaidInvoiceGroupLayout().Encode(group));
}

PaidInvoiceGroup ReadGroup(int number) {
  return PaidInvoiceGroupLayout().Decode(files::RecordNumber(kGroupWorkFileNumber).Read(number));
}

// The chain map by its fields' names: a record of two integers alone is not
// decoded as a whole.
void WriteChainMap(int number, const CustomerChainMap& map) {
  const auto& layout = CustomerChainMapLayout();
  // The buffer gets its full four bytes before the fields are set at offsets 0 and 2.
  std::string bytes(static_cast<size_t>(kChainMapRecordLength), '\0');
  layout.SetNumber(bytes, "CustomerRecord", map.CustomerRecord);
  layout.SetNumber(bytes, "ChainHead", map.ChainHead);
  files::RecordNumber(kChainMapWorkFileNumber).Write(number, bytes);
}

CustomerChainMap ReadChainMap(int number) {
  const auto& layout = CustomerChainMapLayout();
  const std::string bytes = files::RecordNumber(kChainMapWorkFileNumber).Read(number);
  return {static_cast<int>(layout.Number(bytes, "CustomerRecord")), static_cast<int>(layout.Number(bytes, "ChainHead"))};
}

}  // namespace hal::peno
