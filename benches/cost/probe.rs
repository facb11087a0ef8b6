//! The root of a macro crate that runs Morvane's own code, Rust layer and all, and prints the
//! seconds and the kilobytes that the call took. It drops the output, since what the compiler does
//! with that is not the macro's cost.

#[path = "src/host/mod.rs"]
mod host;

use proc_macro::TokenStream;
use std::{fs, time::Instant};

#[proc_macro_derive(Display)]
pub fn measure(item: TokenStream) -> TokenStream {
    fs::write("/proc/self/clear_refs", "5").unwrap(); // Resets the peak.
    let (start, start_memory) = (Instant::now(), peak_memory());
    let output = host::derive(item).unwrap();
    println!("{} {}", start.elapsed().as_secs_f64(), peak_memory() - start_memory);
    assert!(output.to_string().contains("Formatter"));
    TokenStream::new()
}

fn peak_memory() -> i64 {
    let status = fs::read_to_string("/proc/self/status").unwrap();
    status.split_whitespace().skip_while(|word| *word != "VmHWM:").nth(1).unwrap().parse().unwrap()
}
