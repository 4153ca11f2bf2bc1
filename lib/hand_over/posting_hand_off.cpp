/*
 * Turns a posting hand-off into bytes, back again, and into printable lines by passing one member
 * table to the generic hand_over routines. Sharing the table keeps all three agreed on the members
 * and their order.
 */
#include "lib/hand_over/posting_hand_off.h"

namespace hal {

using P = PostingHandOff;

const std::vector<hand_over::Member<P>>& PostingHandOffMembers() {
  // Row order is the byte order of the Extension, so moving, adding or dropping a row changes what
  // the program at the other end must expect. The counts 35 and 4 match the default sizes of the
  // struct's two lists.
  static const std::vector<hand_over::Member<P>> members = {
      {"PostCustomerCode", &P::PostCustomerCode},
      {"PostCustomerName", &P::PostCustomerName},
      {"PostCustomerRecord", &P::PostCustomerRecord},
      {"PostExchangeRate", &P::PostExchangeRate},
      {"PostCurrencyCode", &P::PostCurrencyCode},
      {"TermDescriptions", hand_over::TextList<P>{&P::TermDescriptions, 35}},
      {"BankCount", &P::BankCount},
      {"BankList", hand_over::TextList<P>{&P::BankList, 4}},
      {"ArControlAccount", &P::ArControlAccount},
      {"Unused10", &P::Unused10},
      {"ExchangeDifferenceAccount", &P::ExchangeDifferenceAccount},
      {"EntryMode", &P::EntryMode},
      {"Unused13", &P::Unused13},
      {"PaymentReference", &P::PaymentReference},
      {"PostPeriod", &P::PostPeriod},
      {"PostPeriodSuffix", &P::PostPeriodSuffix},
      {"PostDate", &P::PostDate},
      {"PostPeriodInYear", &P::PostPeriodInYear},
      {"SalesYearSuffix", &P::SalesYearSuffix},
      {"NextSalesYearSuffix", &P::NextSalesYearSuffix},
      {"SalesHistoryField", &P::SalesHistoryField},
      {"PostAmount", &P::PostAmount},
  };
  return members;
}

std::string EncodePostingHandOff(const PostingHandOff& h) { return hand_over::Encode(PostingHandOffMembers(), h); }

PostingHandOff DecodePostingHandOff(std::string_view extension) {
  return hand_over::Decode(PostingHandOffMembers(), extension);
}

std::optional<PostingHandOff> PostingHandOffOf(const SharedCommon& block) {
  try {
    return DecodePostingHandOff(block.Extension);
  } catch (const hand_over::BadHandOver&) {
    // Only a BadHandOver becomes nullopt; other exceptions pass through to the caller.
    return std::nullopt;
  }
}

std::string PostingHandOffRecordLines(const PostingHandOff& h) {
  return hand_over::RecordLines(PostingHandOffMembers(), h);
}

}  // namespace hal
