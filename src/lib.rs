#![doc = include_str!("../README.md")]

mod host;

use proc_macro::TokenStream;

#[doc = include_str!("../README.md")]
#[proc_macro_derive(
    Display,
    attributes(ignore_extra_doc_attributes, prefix_enum_doc_attributes, morvane)
)]
pub fn derive_error(item: TokenStream) -> TokenStream {
    // Unwinding is how a macro fails its expansion. Unlike `panic!`, this never prints.
    host::derive(item).unwrap_or_else(|message| std::panic::resume_unwind(Box::new(message)))
}
