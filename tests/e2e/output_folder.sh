# The output folder of an end-to-end run (sourced, not run). take_output_folder FOLDER makes FOLDER
# the run's own and prints its full path: a folder that does not exist or is empty is made and
# marked; a folder with the mark (left by an earlier run) is emptied; any other folder, or one
# whose mark is a symbolic link, is the user's and is refused, never deleted. Without FOLDER a fresh temporary folder is made.
output_folder_mark=".vantoga-e2e-output"

take_output_folder() {
  local folder=${1:-}
  if [ -z "$folder" ]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/vantoga-e2e-XXXXXX") || return 1
  else
    folder=$(readlink -m "$folder")
    if [ -e "$folder" ] && [ ! -d "$folder" ]; then
      echo "e2e: $folder is not a folder; refused" >&2
      return 1
    fi
    if [ -d "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
      # A mark must be a file a run wrote here: a link to a mark elsewhere would pass any folder
      # off as a run's, and writing the mark again would write through it into the other folder.
      if [ -L "$folder/$output_folder_mark" ]; then
        echo "e2e: $folder/$output_folder_mark is a symbolic link, not a mark a run wrote; refused, nothing deleted" >&2
        return 1
      fi
      if [ ! -f "$folder/$output_folder_mark" ]; then
        echo "e2e: $folder holds files of its own (no $output_folder_mark in it); refused, nothing deleted" >&2
        return 1
      fi
      rm -rf "$folder"
    fi
    mkdir -p "$folder" || return 1
  fi
  echo "made by an end-to-end run of vantoga; deleted by the next run" > "$folder/$output_folder_mark"
  echo "$folder"
}
