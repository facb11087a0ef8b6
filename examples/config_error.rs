//! The errors of a small configuration loader.

use std::num::ParseIntError;
use std::path::PathBuf;

/// bad configuration
#[derive(Debug, morvane::Display)]
#[prefix_enum_doc_attributes]
enum ConfigError {
    /// cannot read {path:?} after {tries} tries
    ReadFailed { path: PathBuf, tries: u8 },
    /// the port is not a number: {0}
    BadPort(ParseIntError),
    /// no server is listed
    NoServers,
}

impl std::error::Error for ConfigError {}

fn main() {
    println!("{}", ConfigError::ReadFailed { path: "app.toml".into(), tries: 3 });
    println!("{}", ConfigError::BadPort("eighty".parse::<u16>().unwrap_err()));
    println!("{}", ConfigError::NoServers);
}
